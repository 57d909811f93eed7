/*
 * Works in two stages that share fields of the leader. The detection systems store the nearest
 * free follower and the nearest resident group on offer, each with its distance, and UnitsJoining
 * then reads the follower and brings it into the squad. Detection therefore has to run first, or
 * joining would judge by an outdated distance.
 */
#include "game/squad/leader/joining_systems.h"

#include "game/core/game.h"
#include "game/core/game_layers.h"
#include "game/core/nearest.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_layer_control.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/leader/leader_components.h"
#include "game/squad/leader/steering.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_components.h"
#include "game/squad/residents/resident_group.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/effects/vibro.h"

namespace rebloom::systems {
namespace {

// A follower that is no resident has no group to belong to, so for it only the missing leader
// counts.
bool IsFree(const CharacterFollowerAbility& follower) {
    const auto& resident = follower.character->resident;
    return !follower.hasLeader && !(resident && resident->isInResidentGroup);
}

// The squad must have a free slot. AttachFollower does nothing when it is full, but the resident
// would still be marked as hired and the sound would still play.
void Join(CharacterLeaderAbility& leader, CharacterFollowerAbility& follower, Game& game) {
    const Character& character = *follower.character;
    if (character.resident) {
        character.resident->AddComponents(false);
        character.resident->SetInitialAnimation(false);
        character.resident->wasHired = true;
    }
    leader.AttachFollower(follower);
    if (character.layerControl) {
        // Changes the default instead of the current layer, because CharacterLayerControlSystem
        // requests the default again whenever the squad is not at a building.
        character.layerControl->SetDefaultLayer(game.layers->characterLayer);
    }
    if (!follower.dontPlaySoundOnJoin) {
        game.vibro->UnitJoin();
        game.gameAudio->unitJoin->Play();
    }
}

}  // namespace

REGISTER_COMPONENT(systems::UnitsJoining);

void CharacterLeaderNearestFreeCharacterDetection::Run(World& world, Game&) {
    for (auto [entity, leader] : world.Filter<components::CharacterLeaderAbility>()) {
        Nearest<CharacterFollowerAbility> nearest(leader.value->Position());
        for (auto [other, follower] : world.Filter<components::CharacterFollowerAbility>()) {
            if (IsFree(*follower.value)) {
                nearest.Offer(*follower.value);
            }
        }
        // Stored even when no follower was offered, so that one who has since joined or gone does
        // not linger from an earlier run.
        leader.value->nearestFreeFollower = nearest.Get();
        leader.value->nearestFreeFollowerDistance = nearest.Distance();
    }
}

void CharacterLeaderNearestFreeCharactersGroupDetection::Run(World& world, Game&) {
    for (auto [entity, leader] : world.Filter<components::CharacterLeaderAbility>()) {
        Nearest<ResidentGroup> nearest(leader.value->Position());
        for (auto [other, group] : world.Filter<components::ResidentGroup>()) {
            if (group.value->IsOnOffer()) {
                nearest.Offer(*group.value);
            }
        }
        leader.value->nearestResidentGroup = nearest.Get();
        leader.value->nearestResidentGroupDistance = nearest.Distance();
    }
}

void UnitsJoining::Run(World& world, Game& game) {
    if (disable || IsPlayerSteering(game)) {
        return;
    }
    for (auto [entity, record] : world.Filter<components::CharacterLeaderAbility>()) {
        CharacterLeaderAbility& leader = *record.value;
        // A leader takes at most one follower in a run, so several that stand beside it join one
        // after another. With the default joinDistance of 1, a follower at 0.9 joins and one at
        // exactly 1 does not.
        if (!leader.IsFull() && leader.nearestFreeFollower &&
            leader.nearestFreeFollowerDistance < joinDistance) {
            Join(leader, *leader.nearestFreeFollower, game);
        }
    }
}

}  // namespace rebloom::systems
