#pragma once

#include <array>
#include <span>

#include "engine/physics/raycast_hit.h"

namespace rebloom {

class Game;
class TextureArea;

/// Finds the ground areas under a point, without allocating.
class AreaProbe {
public:
    static constexpr size_t mostHits = 20;

    struct Hit {
        TextureArea* area;
        const RaycastHit* contact;
    };

    /// A hit for each segment of an initialised area down to 10 units below; valid until the next
    /// call.
    std::span<const Hit> AreasUnder(const Game& game, Vec3 position);

private:
    std::array<RaycastHit, mostHits> contacts;
    std::array<Hit, mostHits> hits;
};

}  // namespace rebloom
