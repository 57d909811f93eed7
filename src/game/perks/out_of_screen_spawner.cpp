/*
 * Casts rays through points on the edge of a rectangle that shares the screen's centre, and
 * collects the places where they meet the ground. GetPositions walks the edge and, when asked,
 * passes each hit through WalkableNear, which moves it onto the navigation mesh or rejects it.
 * KeepConnected is a separate second step for a caller who also needs a full path from each place
 * to a goal.
 */
#include "game/perks/out_of_screen_spawner.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace rebloom {
namespace {

constexpr float rayLength = 100.0f;
constexpr float meshSearchRadius = 5.0f;
constexpr float destinationSearchRadius = 50.0f;

/// The point so far round a rectangle's edge, 0..1, clockwise from its corner at the origin.
Vec2 PointOnEdge(Vec2 size, float share) {
    // The first corner is repeated at the end so that the fourth side closes the loop.
    const std::array<Vec2, 5> corners{{{0, 0}, {0, size.y}, size, {size.x, 0}, {0, 0}}};
    // For a 200 by 100 rectangle and a share of 0.25, the way is 150: the left side uses up 100,
    // and the remaining 50 of 200 along the top gives (50, 100).
    float way = share * 2.0f * (size.x + size.y);
    for (size_t i = 1; i < corners.size(); ++i) {
        const float side = glm::distance(corners[i - 1], corners[i]);
        if (way <= side) {
            return glm::mix(corners[i - 1], corners[i], Fraction(way, side));
        }
        way -= side;
    }
    // Rounding can leave a tiny rest after the fourth side, which counts as the end of the loop.
    return corners.back();
}

}  // namespace

REGISTER_COMPONENT(OutOfScreenSpawner);

std::vector<Vec3> OutOfScreenSpawner::GetPositions(bool navMeshSamplePosition) const {
    const Sight view = TargetCamera->GetSight();
    const Vec2 center = view.ScreenSize() / 2.0f;
    std::vector<Vec3> positions;
    for (int i = 0; i < Samples; ++i) {
        // Shares 0 and 1 are the same corner, so the first and last samples aim at one point.
        // Fewer than two samples would leave no divisor here, hence the rule in Check.
        const Vec2 onEdge = PointOnEdge(view.ScreenSize(), Fraction(i, Samples - 1));
        // On a screen 1000 wide, a scale of 1.2 moves x = 0 to 500 - 500 * 1.2 = -100. A negative
        // scale is held at 0, which puts every ray through the centre instead of mirroring the
        // rectangle.
        const Ray ray = view.ScreenPointToRay(center + (onEdge - center) * std::max(Scale, 0.0f));
        const auto hit = GetScene().Get<Physics>().Raycast(ray, rayLength, RaycastLayer);
        if (!hit) {
            continue;
        }
        if (!navMeshSamplePosition) {
            positions.push_back(hit->point);
        } else if (const std::optional<Vec3> walkable = WalkableNear(hit->point)) {
            positions.push_back(*walkable);
        }
    }
    return positions;
}

std::optional<Vec3> OutOfScreenSpawner::WalkableNear(Vec3 ground) const {
    const Navigation& navigation = GetScene().Get<Navigation>();
    const std::optional<Vec3> onMesh = navigation.SamplePosition(ground, meshSearchRadius);
    // The search reaches much farther than the accepted distance, so a hit on a roof or in water
    // finds a mesh point but is still refused.
    if (onMesh && Distance(*onMesh, ground) <= navMeshSampleDistanceTreshold) {
        return onMesh;
    }
    return std::nullopt;
}

std::vector<Vec3> OutOfScreenSpawner::KeepConnected(std::vector<Vec3> positions,
                                                    Vec3 destination) const {
    const Navigation& navigation = GetScene().Get<Navigation>();
    const std::optional<Vec3> goal =
        navigation.SamplePosition(destination, destinationSearchRadius);
    // Without a goal on the mesh nothing counts as connected, so the answer is empty rather than
    // unfiltered.
    if (!goal) {
        LogInfo("Destination position is invalid");
        return {};
    }
    // A path that stops short of the goal is not complete, and its start is dropped too.
    std::erase_if(positions,
                  [&](Vec3 start) { return !navigation.CalculatePath(start, *goal).IsComplete(); });
    return positions;
}

void OutOfScreenSpawner::Check(Problems& problems) const {
    problems.Require(Samples >= 2, "Samples", "must be at least 2");
}

}  // namespace rebloom
