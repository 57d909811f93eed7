/*
 * Takes a plot from hidden models to a building under construction. Init gives it an entity by
 * which the world can find it, Appear or AppearImmediate brings it into view, and CreateBuilding
 * swaps that entity for a building. Callers are expected to ask AllowToBuild first, since
 * CreateBuilding does not check it, and to create only one building per plot.
 */
#include "game/worksites/plots/building_cell.h"

#include "engine/ecs/world.h"
#include "engine/physics/collider.h"
#include "engine/render/outline_effect.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/outline_geometry.h"
#include "game/ui/widgets/transform_mover.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_resources_counter.h"
#include "game/worksites/plots/building_cell_appearing_animation.h"
#include "game/worksites/plots/building_cell_leave_area.h"
#include "game/worksites/plots/plots_components.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingCell);
REGISTER_COMPONENT(BuildingCellModel);

void BuildingCell::Init(Ruins& owner) {
    ruins = owner;
    // Includes inactive objects, so models that were saved hidden are found too.
    buildingCellModels = Object().Collect<BuildingCellModel>(Search::IncludeInactive);
    SetActive(buildingCellModels, false);
    // The scaffold is still sinking when the plot is hidden, so it cannot stay a child of it.
    scaffold->Object().SetParent(Object().Parent());
    entityId = owner.GetGame().GetWorld().Create(components::BuildingCell{this},
                                                 components::SceneObject{Object()});
}

void BuildingCell::RemoveEntity() {
    ruins->GetGame().GetWorld().Delete(entityId);
}

void BuildingCell::Appear() {
    appearingAnimation->StartAnimation(*this);
    leaveArea->Activate(*this);
}

// Goes straight to the end state. Neither the animation nor the leave area is started, so neither
// of them holds up AllowToBuild.
void BuildingCell::AppearImmediate() {
    SetActive(buildingCellModels, true);
    SetCollidersActive(true);
    ruins->buildingResourcesCounter->Object().SetActive(true);
}

bool BuildingCell::AllowToBuild() const {
    return !appearingAnimation->IsPlaying() && !leaveArea->isActivated;
}

Building& BuildingCell::CreateBuilding() {
    for (const Ref<BuildingCellModel>& model : buildingCellModels) {
        if (model->disableWhenStartBuilding) {
            model->Object().SetActive(false);
        }
    }
    // The outline is optional, and it is removed for good, not just switched off.
    if (OutlineEffect* outline = GetComponent<OutlineEffect>()) {
        outline->DestroyComponent();
    }
    // Done before the building is created, so that no query finds the plot still waiting while the
    // building initialises. The id is not reset, so it must not be used after this.
    RemoveEntity();

    createdBuilding = GetScene().Instantiate(ruins->buildingPrefab, ruins->buildingContainer.Get());
    // createdBuilding is already set at this point, so code that Init reaches can find the
    // building through the plot.
    createdBuilding->Init(*this);
    return *createdBuilding;
}

void BuildingCell::SetCollidersActive(bool active) {
    rebloom::SetEnabled(colliders, active);
}

Vec3 BuildingCell::GetClosestPointOnBorders(Vec3 position) const {
    // The qualifier is needed: the member of the same name hides the free function.
    return rebloom::GetClosestPointOnBorders(borderPoints, position);
}

void BuildingCell::Check(Problems& problems) const {
    problems.Require(
        appearingAnimation && leaveArea && scaffold && scaffoldSill, "scaffold",
        "a plot needs an appearing animation, a leave area and a scaffold with its sill");
}

}  // namespace rebloom
