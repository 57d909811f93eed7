#include "game/worksites/plots/building_cell_leave_area.h"

#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/plots/plots_components.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingCellLeaveArea);

void BuildingCellLeaveArea::Activate(BuildingCell& owner) {
    buildingCell = owner;
    isActivated = true;
    owner.ruins->GetGame().GetWorld().Add(owner.entityId, components::BuildingCellLeaveArea{this});
}

void BuildingCellLeaveArea::Deactivate() {
    const Ruins& ruins = *buildingCell->ruins;
    isActivated = false;
    ruins.GetGame().GetWorld().Remove<components::BuildingCellLeaveArea>(buildingCell->entityId);

    LogInfo("ENABLING COLLIDERS!!!");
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

Vec3 BuildingCellLeaveArea::GetCenter() const {
    Vec3 center(0.0f);
    for (const LeaveArea& sphere : leaveAreas) {
        center += sphere.transform->Position() / static_cast<float>(leaveAreas.size());
    }
    return center;
}

}  // namespace rebloom
