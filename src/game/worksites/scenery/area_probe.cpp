#include "game/worksites/scenery/area_probe.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/game.h"
#include "game/core/game_layers.h"
#include "game/worksites/scenery/texture_area.h"

namespace rebloom {

std::span<const AreaProbe::Hit> AreaProbe::AreasUnder(const Game& game, Vec3 position) {
    constexpr float depth = 10.0f;
    // Feet rest on the ground, and the areas lie just above it.
    constexpr float lift = 0.5f;
    const Ray down{position + axis::up * lift, axis::down};

    size_t count = 0;
    for (const RaycastHit& contact : game.GetScene().Get<Physics>().RaycastAll(
             down, depth + lift, {game.layers->textureAreasLayerMask}, contacts)) {
        const auto* segment = contact.collider->GetComponent<TextureAreaSegment>();
        if (segment && segment->textureArea) {
            hits[count++] = {segment->textureArea.Get(), &contact};
        }
    }
    return std::span(hits).first(count);
}

}  // namespace rebloom
