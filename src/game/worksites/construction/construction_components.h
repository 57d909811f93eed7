#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {
class Building;
class ExtractedResourcePool;
}  // namespace rebloom

namespace rebloom::components {

struct Building {
    Ref<rebloom::Building> value;
};

/// A building whose price is not yet paid.
struct BuildingConstructing {
    float timer = 0.0f;  // since the last payment
    float effectTimer = 0.0f;
    int flyExtractedResourceIndex = 0;  // the price line whose token flies next
};

struct BuildingIsConstructed {};

/// One-frame event: the building has just been finished.
struct BuildingOnConstructed {};

/// The bounce of a finished building.
struct BuildingConstructingFinishedAnimation {
    float timer = 0.0f;
    Vec3 originalScale{1.0f};
};

/// The burst of tokens that pays a building's reward, on an entity of its own.
struct BuildingRewardAnimation {
    struct Kind {
        Ref<ExtractedResourcePool> pool;
        int amount = 0;  // not yet given to a token
    };

    Vec3 position{0.0f};
    std::array<Kind, 3> kinds{};
    int kindsCount = 0;
    float timer = 0.0f;
    int tokensPlayed = 0;

    /// A reward of nothing is left out.
    void Add(Ref<ExtractedResourcePool> pool, int amount) {
        if (amount > 0) {
            kinds.at(kindsCount++) = {pool, amount};
        }
    }
};

/// A character who hammers, or is just lowering the hammer.
struct CharacterBuilderAnimation {
    float timer = 0.0f;
    float layerWeight = 0.0f;
};

}  // namespace rebloom::components
