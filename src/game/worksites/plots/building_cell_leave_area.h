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

private:
    Vec3 GetCenter() const;
};

}  // namespace rebloom
