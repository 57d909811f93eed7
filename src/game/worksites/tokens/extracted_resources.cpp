/*
 * Collects the token pools under its object and finds them by resource. Until `Init` has filled
 * `pools`, `FindPool` returns null and `ReleaseAll` does nothing.
 */
#include "game/worksites/tokens/extracted_resources.h"

#include "game/core/wallet/collectable_resource.h"
#include "game/worksites/tokens/extracted_resource.h"

namespace rebloom {

REGISTER_COMPONENT(ExtractedResources);

void ExtractedResources::Init(Game& game) {
    LogInfo("ExtractedResources.Init()");
    pools = Object().Collect<ExtractedResourcePool>();
    for (const Ref<ExtractedResourcePool>& pool : pools) {
        pool->Init(game);
    }
}

ExtractedResourcePool* ExtractedResources::FindPool(const CollectableResource& resource) const {
    // Compares ids, not addresses; the first match wins. Each pool needs its
    // `collectableResource`, which is read unchecked.
    const auto pool = std::ranges::find(pools, resource.id, [](const auto& candidate) {
        return candidate->collectableResource->id;
    });
    return pool == pools.end() ? nullptr : pool->Get();
}

void ExtractedResources::ReleaseAll() {
    for (const Ref<ExtractedResourcePool>& pool : pools) {
        // Payment happens only on arrival in the animation system, so releasing a token here
        // credits nothing.
        std::ranges::for_each(pool->pool, &ExtractedResource::Release);
    }
}

}  // namespace rebloom
