/*
 * Holds a new plot open until its spheres are empty. Activate stamps the time and adds a component
 * to the plot's entity, through which a system can poll the area; Deactivate removes it and turns
 * the plot solid. WayOut points away from the centre of the spheres, and FindRefuge searches along
 * it for reachable ground. Activate must come first, since Deactivate goes through the plot that
 * it stores.
 */
#include "game/worksites/plots/building_cell_leave_area.h"

#include "engine/ecs/world.h"
#include "engine/navigation/navigation.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/plots/plots_components.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

constexpr float timeToLeave = 3.0f;
constexpr float refugeMargin = 0.5f;
// Turns in degrees from the way out, tried from the smallest deviation to straight back.
constexpr float refugeTurns[] = {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f};

}  // namespace

REGISTER_COMPONENT(BuildingCellLeaveArea);

void BuildingCellLeaveArea::Activate(BuildingCell& owner) {
    buildingCell = owner;
    isActivated = true;
    activationTime = GetTime().now;
    owner.ruins->GetGame().GetWorld().Add(owner.entityId, components::BuildingCellLeaveArea{this});
}

void BuildingCellLeaveArea::Deactivate() {
    const Ruins& ruins = *buildingCell->ruins;
    isActivated = false;
    ruins.GetGame().GetWorld().Remove<components::BuildingCellLeaveArea>(buildingCell->entityId);

    LogInfo("ENABLING COLLIDERS!!!");
    // Colliders go on first, so the rebuild is asked for with the plot already solid.
    buildingCell->SetCollidersActive(true);
    ruins.location->RebuildNavmeshAsync();
}

bool BuildingCellLeaveArea::InArea(Vec3 position) const {
    return std::ranges::any_of(leaveAreas, [&](const LeaveArea& sphere) {
        return Distance(position, sphere.transform->Position()) < sphere.radius;
    });
}

Vec3 BuildingCellLeaveArea::WayOut(Vec3 position) const {
    // Whoever stands dead centre must leave too, or the plot would never be ready.
    const Vec3 outward = Normalized(Flat(position - GetCenter()));
    return outward == Vec3(0.0f) ? -axis::forward : outward;
}

bool BuildingCellLeaveArea::IsOverdue() const {
    return GetTime().now - activationTime > timeToLeave;
}

Vec3 BuildingCellLeaveArea::FindRefuge(Vec3 position) const {
    const Navigation& navigation = GetScene().Get<Navigation>();
    const Vec3 start = navigation.SamplePosition(position, 4.0f * refugeMargin).value_or(position);
    for (const float turn : refugeTurns) {
        const Vec3 outside = FirstPointOutside(position, Yaw(turn) * WayOut(position));
        const std::optional<Vec3> ground = navigation.SamplePosition(outside, refugeMargin);
        // Sampling can shift the point back into a sphere, and a spot behind a barrier has no
        // complete path, so both are checked.
        if (ground && !InArea(*ground) && navigation.CalculatePath(start, *ground).IsComplete()) {
            return *ground;
        }
    }
    return FirstPointOutside(position, WayOut(position));
}

Vec3 BuildingCellLeaveArea::FirstPointOutside(Vec3 position, Vec3 direction) const {
    // Inside a single sphere of radius 2, from 1.2 straight outward: 1.7 is still in, 2.2 is out,
    // and the extra margin gives 2.7.
    while (InArea(position)) {
        position += direction * refugeMargin;
    }
    return position + direction * refugeMargin;
}

Vec3 BuildingCellLeaveArea::GetCenter() const {
    Vec3 center(0.0f);
    for (const LeaveArea& sphere : leaveAreas) {
        center += sphere.transform->Position() / static_cast<float>(leaveAreas.size());
    }
    return center;
}

}  // namespace rebloom
