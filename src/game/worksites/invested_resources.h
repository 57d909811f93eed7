#pragma once

#include <vector>

namespace rebloom {

class CollectableResource;

struct InvestedResource {
    CollectableResource* collectableResource = nullptr;
    int value = 0;
};

/// Amounts held outside the wallet: paid into a building, or owed by an exchanger. Each kind has
/// one entry, matched by id, in the order in which the kinds were first named.
class InvestedResources {
public:
    std::vector<InvestedResource> list;

    /// The kind's entry, appended at 0 if there is none.
    InvestedResource& Get(CollectableResource& resource);
    int GetValue(const CollectableResource& resource) const;
    bool Has(const CollectableResource& resource) const { return GetValue(resource) > 0; }
    int GetSum() const;
    bool IsEmpty() const { return list.empty(); }

    void Add(CollectableResource& resource, int value) { Get(resource).value += value; }
    void Clear() { list.clear(); }
    /// Credits every amount to the wallet, and returns them, leaving this empty.
    InvestedResources Distribute();

private:
    int IndexOf(const CollectableResource& resource) const;
};

}  // namespace rebloom
