#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/base/ref.h"

/// What the walls of segments and of levels have in common.
namespace rebloom {

class RawImage;
class Transform;

/// 1 on the outline, falling to 0 at `showDistance` from it; heights don't count.
float NearnessToOutline(std::span<const Ref<Transform>> borderPoints, Vec3 position,
                        float showDistance);

/// Drifts a fog's picture, if there is one, by so many repeats.
void ScrollFog(const Ref<RawImage>& fog, Vec2 distance);

}  // namespace rebloom
