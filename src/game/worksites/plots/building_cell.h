#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class Building;
class BuildingCellAppearingAnimation;
class BuildingCellLeaveArea;
class Collider;
class Ruins;
class TransformMover;

/// One of the things that pop up on a new plot.
class BuildingCellModel : public Component {
public:
    bool disableWhenStartBuilding = false;

    FIELDS(disableWhenStartBuilding)
};

/// The plot that cleared ruins leave. It waits for a builder, carries the scaffold while the
/// building goes up, and is hidden when that is finished.
class BuildingCell : public Component {
public:
    Ref<BuildingCellAppearingAnimation> appearingAnimation;
    Ref<BuildingCellLeaveArea> leaveArea;
    Ref<TransformMover> scaffold;
    /// Outlined for the scaffold, whose poles would scribble over the building.
    Ref<SceneObject> scaffoldSill;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Transform>> borderPoints;

    FIELDS(appearingAnimation, leaveArea, scaffold, scaffoldSill, colliders, borderPoints)

    Ref<Ruins> ruins;
    std::vector<Ref<BuildingCellModel>> buildingCellModels;
    Ref<Building> createdBuilding;
    Entity entityId;  // stale once construction has started

    /// Starts with its models hidden.
    void Init(Ruins& owner);
    void RemoveEntity();

    /// Pops the models up and pushes everybody off the plot.
    void Appear();
    void AppearImmediate();
    /// It has appeared, and nobody is left on it.
    bool AllowToBuild() const;
    /// Puts the unpaid building on the plot, which then no longer waits for a builder.
    Building& CreateBuilding();

    void SetCollidersActive(bool active);
    Vec3 GetClosestPointOnBorders(Vec3 position) const;

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
