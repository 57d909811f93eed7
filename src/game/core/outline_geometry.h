#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {

class Transform;

/// Where an outline's points are taken to lie: where they are, or at the height of the one who
/// asks.
enum class Height { Own, Matched };

/// The nearest point of the closed outline through `borderPoints`. The first of equally near edges
/// wins, and an outline without points gives the origin.
Vec3 GetClosestPointOnBorders(std::span<const Ref<Transform>> borderPoints, Vec3 position,
                              Height height = Height::Own);

/// Seen from above; edges and corners count as inside.
bool IsPointInsideTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

}  // namespace rebloom
