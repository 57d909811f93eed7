#pragma once

#include "game/worksites/tokens/extracted_resource_pool.h"

namespace rebloom {

/// The manager of the token pools, which are the objects under it.
class ExtractedResources : public Component {
public:
    Ref<ExtractedResourcePool> woodPool;
    Ref<ExtractedResourcePool> coinPool;
    Ref<ExtractedResourcePool> gemsPool;
    Ref<ExtractedResourcePool> skipitsPool;

    FIELDS(woodPool, coinPool, gemsPool, skipitsPool)

    std::vector<Ref<ExtractedResourcePool>> pools;

    void Init(Game& game);
    /// Null for a kind that has no tokens.
    ExtractedResourcePool* FindPool(const CollectableResource& resource) const;
    /// Takes every token out of the air, unpaid.
    void ReleaseAll();
};

}  // namespace rebloom
