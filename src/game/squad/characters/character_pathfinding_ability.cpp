/*
 * Stores walking orders for a character: a target with its kind, a teleport or a list of points.
 * Nothing moves here; the calls only set fields.
 */
#include "game/squad/characters/character_pathfinding_ability.h"

#include "game/squad/characters/character_components.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterPathfindingAbility);

void CharacterPathfindingAbility::Init(Character& owner) {
    Register(owner, components::CharacterPathfindingAbility{this});
    // Starting at its own position, the character does not set off for the origin before its first
    // order.
    target = sampledTargetPosition = Position();
}

void CharacterPathfindingAbility::SetTarget(Vec3 point, TargetKind kind) {
    target = point;
    // At most one flag is true afterwards; a plain point clears all four.
    isTargetAreLeader = kind == TargetKind::leader;
    isTargetAreBuilding = kind == TargetKind::building;
    isTargetAreRuinsPiece = kind == TargetKind::ruinsPiece;
    isTargetAreTree = kind == TargetKind::tree;
}

void CharacterPathfindingAbility::RequestTeleport(Vec3 position) {
    teleportToDestination = true;
    teleportToCustomDestination = true;
    teleportToCustomDestinationPosition = position;
}

void CharacterPathfindingAbility::UseCustomPath(std::vector<Ref<Transform>> path) {
    customPath = std::move(path);
    // An empty path switches path walking off. The index restarts at 0, so a shorter new path is
    // not entered beyond its end.
    useCustomPath = !customPath.empty();
    customPathCurrentPoint = 0;
}

}  // namespace rebloom
