/*
 * Keeps a small list of amounts per resource, searched from the front by id, and hands it over to
 * the wallet in one go.
 */
#include "game/worksites/invested_resources.h"

#include <utility>

#include "game/core/extensions.h"
#include "game/core/wallet/collectable_resource.h"

namespace rebloom {

InvestedResource& InvestedResources::Get(CollectableResource& resource) {
    const int index = IndexOf(resource);
    // The reference lasts only until another kind is appended, which may move the list's storage.
    return index >= 0 ? list[index] : list.emplace_back(InvestedResource{&resource});
}

int InvestedResources::GetValue(const CollectableResource& resource) const {
    const int index = IndexOf(resource);
    return index >= 0 ? list[index].value : 0;
}

int InvestedResources::GetSum() const {
    // Two entries of 2,000,000,000 would already overflow an int, hence the wider sum.
    int64_t sum = 0;
    for (const InvestedResource& entry : list) {
        sum += entry.value;
    }
    return Saturate(sum);
}

InvestedResources InvestedResources::Distribute() {
    // Emptied before the wallet is touched, so whatever Add sets off already finds nothing queued
    // here.
    InvestedResources credited = std::exchange(*this, {});
    for (const InvestedResource& entry : credited.list) {
        entry.collectableResource->Add(entry.value);
    }
    return credited;
}

int InvestedResources::IndexOf(const CollectableResource& resource) const {
    const auto entry = std::ranges::find(list, resource.id, [](const InvestedResource& held) {
        return held.collectableResource->id;
    });
    return entry == list.end() ? -1 : static_cast<int>(entry - list.begin());
}

}  // namespace rebloom
