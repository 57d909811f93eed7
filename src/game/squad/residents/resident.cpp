/*
 * Carries a resident through its stages: posed under ruins or in the open, at work in the squad,
 * or gone from the level as already housed. `Init` registers the entity, strikes the pose and
 * looks up the ruins that list it. `Release` and a loaded record of a former squad member both go
 * through `GetUp`, which ends the pose, adds the work abilities and restores the normal layer.
 * Stages are kept as flags of this session beside those of the loaded record, and saving combines
 * the two.
 */
#include "game/squad/residents/resident.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/game_layers.h"
#include "game/core/skins.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_change_skin_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_layer_control.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/residents/resident_components.h"
#include "game/squad/residents/resident_help_cloud.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"

namespace rebloom {
namespace {

constexpr AnimationId holdsPose = "ResidentIdle";

/// Gives the character a work ability that it lacks, set up like the player's.
template <class Ability>
bool Learn(Character& character, Ref<Ability>& ability) {
    // The player's prefab is the template, so a resident can only learn what that prefab carries.
    const auto* model = character.characters->playerPrefab->GetComponent<Ability>();
    // False for an ability that is already there, so running `AddComponents` again copies no
    // settings and makes no second tool.
    if (ability || !model) {
        return false;
    }
    ability = character.Object().AddComponent<Ability>();
    // Copied before `Init`, which thus runs on the player's settings and not on the defaults.
    model->CopyTo(*ability);
    ability->Init(character);
    return true;
}

}  // namespace

REGISTER_COMPONENT(Resident);

void Resident::Init(Character& owner) {
    Register(owner, components::Resident{this});
    Game& game = GetGame();
    if (owner.changeSkinAbility && !game.skins->residentSkins.empty()) {
        owner.changeSkinAbility->SetSkin(GetScene().looks.Pick(game.skins->residentSkins), false,
                                         true);
    }
    SetInitialAnimation(true);
    if (helpCloud) {
        helpCloud->Init(*this);
    }
    // With no location loaded the resident counts as standing free, and `IsTrapped` stays false.
    if (const auto& level = game.locations->loadedLocation) {
        ruins = GetUnderRuins(*level);
        isUnderRuinsOnStart = ruins != nullptr;
    }
    // Stays in force until `GetUp` puts the normal character layer back.
    if (isUnderRuinsOnStart && owner.layerControl) {
        owner.layerControl->SetDefaultLayer(game.layers->lyingCharacterLayer);
    }
}

// Rebuilds the list from scratch, so it can be called again. A piece counts if its flat distance
// is below twice its detection radius: with a radius of 1.5, one at 2.9 covers the resident and
// one at 3 does not. An empty result means that nothing holds the resident down.
void Resident::DetermineRuinsPiecesAbove(const Ruins& cover) {
    ruinsPiecesAbove.clear();
    for (const Ref<RuinsPiece>& piece : cover.pieces) {
        if (FlatDistance(piece->Position(), Position()) < 2.0f * piece->detectionRadius) {
            ruinsPiecesAbove.push_back(piece);
        }
    }
}

Ruins* Resident::GetUnderRuins(const Location& location) const {
    for (const Ref<Ruins>& candidate : location.ruins) {
        if (std::count(candidate->residents.begin(), candidate->residents.end(), this) > 0) {
            return candidate.Get();
        }
    }
    return nullptr;
}

// Asks the combined save flags, so a resident freed in an earlier session is not trapped again.
// `isUnderRuinsOnStart` is not reset on release, which is why the other flags must rule it out.
bool Resident::IsTrapped() const {
    const SaveData history = GetSaveData();
    return isUnderRuinsOnStart && !isRescued && !history.wasReleased && !history.wasHired &&
           !history.wasInhabited;
}

// An empty `initialAnimation` switches the pose off even when the random list is filled. Leaving
// the pose only clears the animator's flag and plays nothing.
void Resident::SetInitialAnimation(bool on) {
    if (initialAnimation.empty()) {
        return;
    }
    character->mainAnimator->SetBool(holdsPose, on);
    if (on && !randomInitialAnimation) {
        character->mainAnimator->Play(initialAnimation);
    } else if (on && !initialAnimations.empty()) {
        character->mainAnimator->Play(GetScene().looks.Pick(initialAnimations));
    }
}

// Unlike the other overload, this one plays its clip when `on` is false too.
void Resident::SetInitialAnimation(bool on, const std::string& animation) {
    if (!initialAnimation.empty()) {
        character->mainAnimator->SetBool(holdsPose, on);
        character->mainAnimator->Play(animation);
    }
}

void Resident::ShowHelpCloud(bool shown) {
    if (helpCloud) {
        helpCloud->Object().SetActive(shown);
    }
}

void Resident::OnGrabbed() {
    // Keeps `RuinsReleaseResidents` from freeing the resident in the middle of a drag.
    // `wasReleased` is untouched, so `Release` can still follow.
    isRescued = true;
    ShowHelpCloud(false);
    if (!rescuedAnimations.empty()) {
        character->mainAnimator->Play(GetScene().looks.Pick(rescuedAnimations),
                                      rescuedAnimationsLayerIndex);
    }
}

void Resident::Release() {
    if (!CanBeReleased()) {
        LogWarning("Trying release resident that already {}",
                   wasReleased ? "released" : "inhabited");
        return;
    }
    // The first flag turns a repeated call into a warning; the second keeps `FreezeResidents` from
    // pinning the resident inside a group.
    wasReleased = true;
    wasHired = true;
    GetUp(true);
}

void Resident::GetUp(bool attachToPlayer) {
    SetInitialAnimation(false);
    AddComponents(attachToPlayer);
    ShowHelpCloud(false);
    if (character->layerControl) {
        character->layerControl->SetDefaultLayer(GetGame().layers->characterLayer);
    }
}

void Resident::AddComponents(bool attachToPlayer) {
    Character& self = *character;
    const GameConfig& config = *GetGame().gameConfig;
    const auto* skin = self.mainAnimator->GetComponent<CharacterSkin>();
    // `Learn` comes before the skin test, so a character without a skin still gets the ability and
    // merely goes without the tool.
    if (config.residentsCanBuild && Learn(self, self.builderAbility) && skin) {
        self.builderAbility->CreateTool(*skin);
    }
    if (config.residentsCanCleaningRuins) {
        Learn(self, self.cleaningRuinsAbility);
    }
    if (config.residentsCanMineWood && Learn(self, self.woodminerAbility) && skin) {
        self.woodminerAbility->CreateAxe(*skin);
    }

    // Added whatever the configuration says, since `SetSaveData` uses it without a check right
    // after `GetUp`.
    if (!self.followerAbility) {
        self.followerAbility = Object().AddComponent<CharacterFollowerAbility>();
        self.followerAbility->Init(self);
    }
    const auto& player = self.characters->loadedPlayer;
    // A resident that already has a leader keeps it.
    if (attachToPlayer && player && !self.followerAbility->hasLeader) {
        player->leaderAbility->AttachFollower(*self.followerAbility);
    }
    self.AddPathfindingAbility();
}

void Resident::Teleport(Vec3 position) {
    LogInfo("Teleport0");
    character->Teleport(position);
}

void Resident::TeleportToSquadFormationPoint() {
    const auto& follower = character->followerAbility;
    LogInfo("Teleport1{}", follower ? "" : " failed");
    if (follower) {
        follower->TeleportToSquadFormationPoint();
    }
}

void Resident::TeleportToSquadFormationPoint(Vec3 customCenter) {
    const auto& follower = character->followerAbility;
    LogInfo("Teleport2{}", follower ? "" : " failed");
    if (follower) {
        follower->TeleportToSquadFormationPoint(customCenter);
    }
    // Needs no follower ability, so the centre becomes the target even where the teleport was
    // skipped.
    if (character->pathfindingAbility) {
        character->pathfindingAbility->SetTarget(customCenter, TargetKind::leader);
    }
}

Resident::SaveData Resident::GetSaveData() const {
    // Loading sets `loadedRecord` but not `wasReleased` or `wasHired`; a resident loaded as hired
    // would otherwise be saved as not hired.
    return {.wasReleased = wasReleased || loadedRecord.wasReleased,
            .wasInhabited = wasInhabited || loadedRecord.wasInhabited,
            .wasHired = wasHired || loadedRecord.wasHired};
}

// Having moved in outranks the other flags. A record with no flag set is only stored, and the
// resident keeps its starting pose.
void Resident::SetSaveData(const SaveData& record, Vec3 spawnPosition, int& nextPlace) {
    loadedRecord = record;
    if (record.wasInhabited) {
        SettleImmediate();
    } else if (character && (record.wasReleased || record.wasHired)) {
        GetUp(false);
        CharacterFollowerAbility& follower = *character->followerAbility;
        const int places = std::ssize(GetGame().gameConfig->squadFormationPoints->value);
        // The counter is shared by the residents being loaded and moves on only for those that
        // come back here. With 3 places and a counter starting at 0 they get 0, 1, 2, then 0
        // again. The lower bound of 1 avoids a division by zero when no places are configured.
        follower.positionIndex = nextPlace++ % std::max(places, 1);
        follower.dontPlaySoundOnJoin = true;
        TeleportToSquadFormationPoint(spawnPosition);
    }
}

void Resident::SettleImmediate() {
    wasInhabited = true;
    // A record may arrive before the resident has a character, and then there is no entity to
    // remove.
    if (character) {
        character->RemoveEntity();
    }
    Object().SetActive(false);
}

}  // namespace rebloom
