/*
 * Chooses which way characters look and turns their models. Five systems write one shared field,
 * the orientation's direction: movement first, then the player, a ruins piece, a building and a
 * tree, each overwriting the earlier choice when its own condition holds. Movement writes it for
 * each character without a condition, so a target that no longer applies leaves nothing behind.
 * The last system reads the field and turns the model by one step, so it has to come after the
 * writers.
 */
#include "game/squad/facing/facing_systems.h"

#include "game/core/game.h"
#include "game/core/work_pause.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/leader_components.h"
#include "game/squad/leader/steering.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/squad/walker/vector_math.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom::systems {
namespace {

// Below this length a direction counts as none, and the model keeps its facing.
constexpr float shortestDirection = 0.001f;
/// Followers already look at their leader from this far outside its radius.
constexpr float attentionMargin = 1.0f;

// The direction isn't normalized, as only its angle is used later. A character right on the point
// gets a near-zero direction and so doesn't turn.
void Face(Character& character, Vec3 point) {
    character.characterOrientation.direction = Flat(point - character.Position());
}

// The leader has to be tested before the radius, which reads the leader's position unchecked. With
// a radius of 5 the follower attends from less than 6 away.
bool IsAttendingLeader(const CharacterFollowerAbility& follower) {
    const auto& pathfinding = follower.character->pathfindingAbility;
    return pathfinding && pathfinding->isTargetAreLeader && follower.leader &&
           follower.InLeaderRadius(attentionMargin);
}

}  // namespace

REGISTER_COMPONENT(systems::CharacterTurnsTowardNearestRuinsPiece);

void CharacterTurnsTowardControllerVelocity::Run(World& world, Game&) {
    for (auto [entity, character] : world.Filter<components::Character>()) {
        const AdvancedWalkerController& walker = *character.value->advancedWalkerController;
        auto& orientation = character.value->characterOrientation;
        orientation.direction = orientation.ignoreControllerMomentum ? walker.GetMovementVelocity()
                                                                     : walker.GetVelocity();
    }
}

void CharacterFollowerTurnsTowardPlayer::Run(World& world, Game& game) {
    const auto& player = game.characters->loadedPlayer;
    // Without a loaded player the followers keep the direction that movement gave them.
    if (!player) {
        return;
    }
    for (auto [entity, follower] : world.Filter<components::CharacterFollowerAbility>()) {
        if (follower.value->rotateTowardsPlayer || IsAttendingLeader(*follower.value)) {
            Face(*follower.value->character, player->Position());
        }
    }
}

void CharacterTurnsTowardNearestRuinsPiece::Run(World& world, Game& game) {
    if (IsWorkPaused(game)) {
        return;
    }
    for (auto [entity, record] : world.Filter<components::CharacterCleaningRuinsAbility>()) {
        const CharacterCleaningRuinsAbility& cleaner = *record.value;
        Character& character = *cleaner.character;
        // Steering counts only for the player's own character; other cleaners go on facing their
        // piece while the player moves.
        const bool isSteered =
            cleaner.interruptAbility || (character.player && IsPlayerSteering(game));
        if (!isSteered && !character.IsDead() && cleaner.nearestRuinsPiece &&
            cleaner.nearestRuinsPieceDistance <= distance) {
            Face(character, cleaner.nearestRuinsPiece->Position());
        }
    }
}

void CharacterTurnsTowardNearestBuilding::Run(World& world, Game&) {
    for (auto [entity, record] : world.Filter<components::CharacterBuilderAbility>()) {
        const CharacterBuilderAbility& builder = *record.value;
        const auto& pathfinding = builder.character->pathfindingAbility;
        // A builder without pathfinding counts as arrived, so it can still face its building.
        const bool isOnTheWay = pathfinding && !pathfinding->hasReachedDestination;
        if (!isOnTheWay && builder.nearestBuilding &&
            builder.nearestBuilding->isConstructingRightNow &&
            builder.distanceToNearestBuilding < builder.lookDistance) {
            // Looks at the closest point of the border, so that at a long wall it faces the part
            // in front of it.
            Face(*builder.character, builder.nearestPointOnBuildingBorders);
        }
    }
}

void CharacterTurnsTowardNearestTree::Run(World& world, Game&) {
    for (auto [entity, record] : world.Filter<components::CharacterWoodminerAbility>()
                                     .With<components::CharacterAttackTreeAnimation>()) {
        const CharacterWoodminerAbility& woodminer = *record.value;
        // The flag comes first because the distance and the tree are only used when there is a
        // nearest tree.
        if (woodminer.hasNearestTree &&
            woodminer.distanceToNearestTree < woodminer.animationActivationDistance) {
            Face(*woodminer.character, woodminer.nearestTree->Position());
        }
    }
}

void CharacterOrientation::Run(World& world, Game& game) {
    for (auto [entity, character] : world.Filter<components::Character>()) {
        auto& orientation = character.value->characterOrientation;
        const Vec3 wanted = Flat(orientation.direction);
        // Leaves before the bearing is asked for, since a zero direction has no angle.
        if (Length(wanted) < shortestDirection) {
            continue;
        }
        Transform& model = *character.value->modelRootTransform;
        const auto [angle, heading] = orientation.BearingOf(model.Forward(), wanted);
        // With the defaults and a frame of 0.02 seconds, a model 180 degrees off turns 10 degrees,
        // and one 45 degrees off turns 5.
        const float step = orientation.TurnStep(angle, game.GetTime().delta);
        model.SetRotation(Yaw(heading + step));
    }
}

}  // namespace rebloom::systems
