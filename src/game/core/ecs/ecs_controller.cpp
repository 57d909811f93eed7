/*
 * Owns the running of the entity systems and answers questions about what characters are doing.
 * `Init` builds one group of systems for the update and one for the late update, both on the same
 * `world`. The queries read that world directly and store nothing, so an answer reflects the
 * components present at the moment of the call.
 */
#include "game/core/ecs/ecs_controller.h"

#include "game/core/ecs/system_order.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/health/character_death.h"
#include "game/squad/health/health_components.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {
namespace {

/// Whether any follower has work of one kind as its target, or any leader has chosen it.
bool IsSomebodyHeadingFor(World& world, bool CharacterPathfindingAbility::*isTarget,
                          CameUpCaseTargetType targetType) {
    for (auto [entity, pathfinding] : world.Filter<components::CharacterPathfindingAbility>()) {
        // The dereference binds tighter than `.*`, so this follows the component's pointer to the
        // ability and then reads the flag the caller chose.
        if (*pathfinding.value.*isTarget) {
            return true;
        }
    }
    // A leader's choice is kept in another component, so the first loop alone would miss it.
    for (auto [entity, approach] : world.Filter<components::CharacterAutoCameUp>()) {
        if (approach.cameUpCase.targetType == targetType) {
            return true;
        }
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(EcsController);

void EcsController::Init(Game& game) {
    LogInfo("EcsController.Init()");
    // `emplace` builds the group in place and passes it on to be filled. Both groups are built
    // before either is initialised.
    AddUpdateSystems({*this, updateSystems.emplace(world, game)});
    AddLateSystems({*this, lateUpdateSystems.emplace(world, game)});
    updateSystems->Init();
    lateUpdateSystems->Init();
}

void EcsController::Update() {
    // The group is empty until `Init`, and updates before that do nothing.
    if (updateSystems) {
        updateSystems->Run();
    }
}

void EcsController::LateUpdate() {
    if (lateUpdateSystems) {
        lateUpdateSystems->Run();
    }
}

bool EcsController::IsSomebodyBuildingRightNow() {
    return world
        .Filter<components::CharacterBuilderAbility, components::CharacterBuilderAnimation>()
        .Any();
}

bool EcsController::IsSomebodyCleaningRuinsRightNow() {
    // Counts from the choice of a target until the piece's own animation is over, even if no
    // character is animating any more.
    return world.Filter<components::CharacterCleaningRuinsAnimation>().Any() ||
           world.Filter<components::RuinsPieceCleaningAnimation>().Any() ||
           IsSomebodyHeadingFor(world, &CharacterPathfindingAbility::isTargetAreRuinsPiece,
                                CameUpCaseTargetType::ruinsPiece);
}

bool EcsController::IsSomebodyAttackingTrees() {
    return world.Filter<components::CharacterAttackTreeAnimation>().Any() ||
           IsSomebodyHeadingFor(world, &CharacterPathfindingAbility::isTargetAreTree,
                                CameUpCaseTargetType::tree);
}

bool EcsController::IsCharacterDead(Entity character) {
    const auto* death = world.Find<components::CharacterDeath>(character);
    // A character without the death component counts as not dead.
    return death && death->value->isDead;
}

}  // namespace rebloom
