#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class BuildingCell;

/// The spheres that everybody must be out of before a new plot turns solid.
class BuildingCellLeaveArea : public Component {
public:
    struct LeaveArea {
        float radius = 0.0f;
        Ref<Transform> transform;

        FIELDS(radius, transform)
    };

    std::vector<LeaveArea> leaveAreas;

    FIELDS(leaveAreas)

    Ref<BuildingCell> buildingCell;
    bool isActivated = false;

    void Activate(BuildingCell& owner);
    /// Everybody is out: makes the plot solid, for bodies and for paths.
    void Deactivate();

    bool InArea(Vec3 position) const;
    /// The level unit vector that leads out from there.
    Vec3 WayOut(Vec3 position) const;
    /// Whoever is still inside by now is hemmed in, and would hold up the plot and the player for
    /// good.
    bool IsOverdue() const;
    /// Walkable ground just outside, as nearly along the way out as there is any.
    Vec3 FindRefuge(Vec3 position) const;

private:
    Vec3 GetCenter() const;
    Vec3 FirstPointOutside(Vec3 position, Vec3 direction) const;

    double activationTime = 0.0;
};

}  // namespace rebloom
