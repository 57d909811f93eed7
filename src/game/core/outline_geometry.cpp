/*
 * Finds the nearest point on a closed outline, and tells whether a point lies in a triangle.
 */
#include "game/core/outline_geometry.h"

#include <limits>

#include "engine/scene/transform.h"

namespace rebloom {

Vec3 GetClosestPointOnBorders(std::span<const Ref<Transform>> borderPoints, Vec3 position,
                              Height height) {
    const auto corner = [&](size_t index) {
        // The remainder closes the outline: with four points, corner(4) is point 0 again, so the
        // last edge leads back to the first.
        Vec3 point = borderPoints[index % borderPoints.size()]->Position();
        if (height == Height::Matched) {
            // At equal height only the horizontal distance decides which edge is nearest.
            point.y = position.y;
        }
        return point;
    };

    Vec3 closest{0.0f};
    float closestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < borderPoints.size(); ++i) {
        const Vec3 point = ClosestPointOnSegment(position, corner(i), corner(i + 1));
        if (const float distance = DistanceSquared(point, position); distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

bool IsPointInsideTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // The y of the cross product depends only on x and z; its sign tells on which side of the edge
    // the point lies.
    const auto side = [point](Vec3 from, Vec3 to) { return Cross(to - from, point - from).y; };
    const auto [least, greatest] = std::minmax({side(a, b), side(b, c), side(c, a)});
    // Accepts both signs, so the corners may be given in either winding order.
    return least >= 0.0f || greatest <= 0.0f;
}

}  // namespace rebloom
