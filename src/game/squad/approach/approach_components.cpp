/*
 * Answers what the leader is at from the components on its entity alone: without a
 * `CharacterAutoCameUp` it approaches nothing, and a swing at ruins counts as cleaning even
 * without one.
 */
#include "game/squad/approach/approach_components.h"

#include "engine/ecs/world.h"
#include "game/worksites/ruins/ruins_components.h"

namespace rebloom {

bool IsApproaching(World& world, Entity leader, CameUpCaseTargetType type) {
    const auto* approach = world.Find<components::CharacterAutoCameUp>(leader);
    return approach && approach->cameUpCase.targetType == type;
}

bool IsCleaning(World& world, Entity leader) {
    return world.Has<components::CharacterCleaningRuinsAnimation>(leader) ||
           IsApproaching(world, leader, CameUpCaseTargetType::ruinsPiece);
}

}  // namespace rebloom
