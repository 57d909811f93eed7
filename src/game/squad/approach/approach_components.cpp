#include "game/squad/approach/approach_components.h"

#include "engine/ecs/world.h"

namespace rebloom {

bool IsApproaching(World& world, Entity leader, CameUpCaseTargetType type) {
    const auto* approach = world.Find<components::CharacterAutoCameUp>(leader);
    return approach && approach->cameUpCase.targetType == type;
}

}  // namespace rebloom
