/*
 * Runs a plot from clearing its ground to the start of construction. The area system tags
 * characters inside a new plot, and two others steer the tagged ones outward: by velocity for
 * those without pathfinding, by target for those with it. Once nobody is inside, the plot turns
 * solid and the tags come off. Separately, detection stores each builder's nearest plot and
 * distance, and the touch system reads these to start a building, so detection has to run before
 * it.
 */
#include "game/worksites/plots/plot_systems.h"

#include "game/core/game.h"
#include "game/core/nearest.h"
#include "game/core/work_pause.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/leader/steering.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/plots/building_cell_leave_area.h"
#include "game/worksites/plots/plots_components.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(systems::CharacterTouchBuildingCell);

namespace {

using Builder = components::CharacterBuilderAbility;
using Pathfinder = components::CharacterPathfindingAbility;
using Leaving = components::CharacterInBuildingCellLeaveArea;

/// How far ahead a follower who has to leave a plot is sent.
constexpr float leavingDistance = 10.0f;

/// Where a tagged character has to go: outward, or nowhere once outside. Takes the tag off when its
/// plot has been emptied.
Vec3 NextLeavingStep(World& world, Entity entity, const Leaving& leaving, Vec3 position) {
    // A gone or deactivated area ends the tag. The zero returned then still reaches the caller,
    // which uses it to stop the character.
    const BuildingCellLeaveArea* area = leaving.value.Get();
    if (!area || !area->isActivated) {
        world.Remove<Leaving>(entity);
        return Vec3(0.0f);
    }
    return area->InArea(position) ? area->WayOut(position) : Vec3(0.0f);
}

}  // namespace

void systems::BuildingCellLeaveArea::Run(World& world, Game&) {
    for (auto [plot, area] : world.Filter<components::BuildingCellLeaveArea>()) {
        bool isOccupied = false;
        for (auto [entity, character] : world.Filter<components::Character>()) {
            const Vec3 position = character.value->Position();
            if (!area.value->InArea(position)) {
                continue;
            }
            isOccupied = true;
            world.Ensure<Leaving>(entity).value = area.value;
            if (area.value->IsOverdue()) {
                // A teleported character still counts as an occupant in this run, so the plot
                // turns solid on the next one at the earliest, after the new position has been
                // tested.
                character.value->Teleport(area.value->FindRefuge(position));
            }
        }
        if (!isOccupied) {
            area.value->Deactivate();
        }
    }
}

void systems::CharacterLeaveBuildingCellArea::Run(World& world, Game&) {
    for (auto [entity, character, leaving] :
         world.Filter<components::Character, Leaving>().Without<Pathfinder>()) {
        const Vec3 step = NextLeavingStep(world, entity, leaving, character.value->Position());
        // Zero is set too: it holds a character that is already outside in place until the tag
        // goes.
        character.value->advancedWalkerController->SetManualVelocity(step);
    }
}

void systems::CharacterLeaveBuildingCellArea_Pathfinding::Run(World& world, Game&) {
    for (auto [entity, pathfinder, leaving] : world.Filter<Pathfinder, Leaving>()) {
        const Vec3 position = pathfinder.value->Position();
        const Vec3 step = NextLeavingStep(world, entity, leaving, position);
        // A zero step makes the character's own position the target, so it stays; otherwise the
        // target lies 10 units outward and is moved on with each run while the character is
        // inside.
        pathfinder.value->SetTarget(position + step * leavingDistance);
    }
}

void systems::NearestBuildingCellDetection::Run(World& world, Game&) {
    for (auto [entity, ability] : world.Filter<Builder>()) {
        CharacterBuilderAbility& builder = *ability.value;
        const Vec3 position = builder.Position();
        Nearest<BuildingCell> nearest(position);
        for (auto [plotEntity, plot] : world.Filter<components::BuildingCell>()) {
            nearest.Offer(*plot.value);
        }

        // Null when there is no plot. The point and distance then keep their old values, so
        // readers must test the plot first.
        builder.nearestBuildingCell = nearest.Get();
        if (const BuildingCell* plot = nearest.Get()) {
            const Vec3 point = plot->GetClosestPointOnBorders(position);
            builder.nearestPointOnBuildingCellBorders = point;
            builder.distanceToNearestBuildingCell = FlatDistance(position, point);
        }
    }
}

void systems::CharacterTouchBuildingCell::Run(World& world, Game& game) {
    if (disable || IsWorkPaused(game)) {
        return;
    }
    for (auto [entity, ability] : world.Filter<Builder>()) {
        const CharacterBuilderAbility& builder = *ability.value;
        BuildingCell* plot = builder.nearestBuildingCell.Get();
        // One who lies dead at a plot starts it as well; only a steered player passes by.
        const bool isPassing = builder.character->player && IsPlayerSteering(game);
        // The limit is exclusive: with an activationDistance of 1, a builder at 1.0 is skipped and
        // one at 0.9 goes on.
        if (isPassing || !plot || plot->createdBuilding ||
            builder.distanceToNearestBuildingCell >= builder.activationDistance) {
            continue;
        }
        // A plot that is still appearing or clearing its ground holds every start this frame.
        if (!plot->AllowToBuild()) {
            return;
        }
        // Ruins without a prefab start nothing, and the loop goes on to the next builder.
        if (plot->ruins->buildingPrefab) {
            plot->CreateBuilding().StartConstructing();
        }
    }
}

}  // namespace rebloom
