/*
 * Lets a squad member measure its distance to the leader and jump to its place in the formation.
 * The slot index is set by the leader on attaching and detaching; here it only selects a point.
 * Being registered is what makes a follower visible to systems and to its leader's lookups.
 */
#include "game/squad/leader/character_follower_ability.h"

#include "engine/navigation/navigation.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/leader/leader_components.h"

namespace rebloom {
namespace {

constexpr float looseFormationScale = 1.5f;
constexpr float walkableSearchRadius = 20.0f;

}  // namespace

REGISTER_COMPONENT(CharacterFollowerAbility);

void CharacterFollowerAbility::Init(Character& owner) {
    // Set before activating, which registers through this reference.
    character = owner;
    Activate();
}

void CharacterFollowerAbility::Activate() {
    Register(*character, components::CharacterFollowerAbility{this});
}

void CharacterFollowerAbility::Deactivate() {
    Unregister<components::CharacterFollowerAbility>();
    LogInfo("{}: follower component was deactivated.", Object().name);
}

bool CharacterFollowerAbility::InLeaderRadius(float addDistance) const {
    // The override replaces only the radius; the distance is still measured to the leader, so one
    // is needed either way.
    const float radius = overrideLeaderRadius ? overrideLeaderRadiusValue : leader->leaderRadius;
    return Distance(leader->Position(), Position()) < radius + addDistance;
}

bool CharacterFollowerAbility::IsLeaderInDamageArea() const {
    const auto& areaDamage = leader->character->receiveAreaDamage;
    return areaDamage && areaDamage->currentDamageAreasCount > 0;
}

void CharacterFollowerAbility::TeleportToSquadFormationPoint() {
    if (leader) {
        TeleportToWalkable(leader->Position() + leader->FormationOffset(positionIndex));
    }
}

void CharacterFollowerAbility::TeleportToSquadFormationPoint(Vec3 customCenter) {
    const std::vector<Vec3>& points = GetGame().gameConfig->squadFormationPoints->value;
    // A detached follower has slot -1 and stays where it is.
    if (positionIndex >= 0 && positionIndex < std::ssize(points)) {
        TeleportToWalkable(customCenter + points[positionIndex] * looseFormationScale);
    }
}

void CharacterFollowerAbility::TeleportToWalkable(Vec3 point) {
    const Navigation& navigation = GetScene().Get<Navigation>();
    // If no walkable spot lies within the search radius, the character goes to the exact point.
    character->Teleport(navigation.SamplePosition(point, walkableSearchRadius).value_or(point));
}

}  // namespace rebloom
