/*
 * Turns the distance to an outline into a strength for fading, and moves a fog picture.
 */
#include "game/flow/segments/wall_look.h"

#include "engine/canvas/image.h"
#include "game/core/outline_geometry.h"

namespace rebloom {

float NearnessToOutline(std::span<const Ref<Transform>> borderPoints, Vec3 position,
                        float showDistance) {
    const Vec3 closest = GetClosestPointOnBorders(borderPoints, position, Height::Matched);
    // The range runs backwards, so nearer means more: 1 away with `showDistance` 4 gives 0.75.
    return InverseLerp(showDistance, 0.0f, Distance(position, closest));
}

void ScrollFog(const Ref<RawImage>& fog, Vec2 distance) {
    if (fog) {
        const Vec2 offset = fog->uvOffset + distance;
        // Wraps the offset to keep it small: 0.95 plus 0.1 becomes 0.05.
        fog->uvOffset = {Repeat(offset.x, 1.0f), Repeat(offset.y, 1.0f)};
    }
}

}  // namespace rebloom
