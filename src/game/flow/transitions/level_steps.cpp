/*
 * Gives the switches their building blocks for a level: show its progress, bring in the player and
 * the squad, start play, end it and unload. The steps pass state on through the game object, so
 * their order matters: the location must be loaded before its progress is shown, the player before
 * workers are spawned, and the upgrades before those workers are counted. StartLevel and
 * FinishLevel bracket play, and UnloadLevel comes after both.
 */
#include "game/flow/transitions/level_steps.h"

#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/game_layers.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/core/upgrades/upgrade.h"
#include "game/core/upgrades/upgrades.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/location/player_markers.h"
#include "game/flow/restoration/location_realtime_restoring.h"
#include "game/flow/win/game_player_death.h"
#include "game/flow/win/win.h"
#include "game/perks/game_perks.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_camera_target.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/exchanger/exchanger_view.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/menus/tutorial_view.h"
#include "game/ui/resident_group/resident_group_view.h"
#include "game/ui/root/progress_bar.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/scenery/post_processing.h"

namespace rebloom {

Location& LoadedLocation(const Game& game) {
    return *game.locations->loadedLocation;
}

void ResetColors(Game& game) {
    game.win->ResetMaterials();
    game.win->ResetUIGraphics();
}

void ResetColorsAndLights(Game& game) {
    game.postProcessing->SetVignette(game.postProcessing->defaultVignette);
    ResetColors(game);
    game.win->ResetLights();
}

// The value is also left in the view, where StartAfresh reads it; callers keep the returned copy
// for RestoreScenery.
float ShowLevelProgress(Game& game) {
    GameView& view = *game.ui->gameView;
    view.levelProgress = LoadedLocation(game).CalculateProgress();
    view.levelProgressBar->UpdateValue(view.levelProgress, true);
    return view.levelProgress;
}

void LoadWalletAndUpgrades(Game& game) {
    game.saves->LoadLevelResources(*game.levels->current);
    game.saves->LoadUpgrades();
}

void FrameLevel(Game& game) {
    CameraController& rig = *game.gameCamera->cameraController;
    rig.SetCameraSettings(LoadedLocation(game).cameraSettings);
    rig.targetDistance = &game.gameCamera->distanceBySquadSize;
}

Vec3 SpawnPosition(const Game& game) {
    // The marker depends on the current experience level, so that must be up to date first. A
    // location with no marker for it gives the origin.
    const auto* marker =
        LoadedLocation(game).GetPlayerSpawnPosition(game.experience->currentLevelIndex);
    return marker ? marker->Position() : Vec3(0.0f);
}

void LoadPlayer(Game& game) {
    // The player must exist before the wiring below, which ties it to the camera both ways: the
    // rig follows the player's target, and the walker is given the rig's object.
    game.characters->LoadPlayer();
    const Character& player = *game.characters->loadedPlayer;
    CameraController& rig = *game.gameCamera->cameraController;
    rig.target = player.characterCameraTarget->cameraTarget;
    player.advancedWalkerController->cameraTransform = rig.Object();
}

void PlayRuinsEffects(Game& game) {
    for (const Ref<Ruins>& ruins : LoadedLocation(game).ruins) {
        ruins->PlayInitialEffects();
    }
}

void GatherFreedResidents(Game& game, Vec3 position) {
    for (const Ref<Ruins>& ruins : LoadedLocation(game).ruins) {
        // Ruins with pieces still to clear keep their residents, and ruins without residents are
        // passed over.
        if (ruins->IsAllPiecesCleared() && !ruins->residents.empty()) {
            ruins->ReleaseAndTeleportResidents(position, true);
        }
    }
}

Routine spawnWorkers(Game& game, Workers workers) {
    const int count = game.upgrades->workers->currentLevelIndex;
    // At index 0 there is no wait, and the location's list of characters stays as it is; at index
    // 3, three workers are made.
    if (count <= 0) {
        co_return;
    }
    Location& location = LoadedLocation(game);
    Characters& characters = *game.characters;
    const Character& player = *characters.loadedPlayer;
    for (int i = 0; i < count; ++i) {
        Character& worker =
            game.GetScene().Instantiate(characters.freeWorkerPrefab, &location.Object(),
                                        player.Position(), player.Object().Rotation());
        worker.Init(characters);
        // A worker without a follower ability stands free even when asked to join. Attaching comes
        // before the teleport because the formation point is a place in the squad.
        if (workers == Workers::joinSquad && worker.followerAbility) {
            player.leaderAbility->AttachFollower(*worker.followerAbility);
            worker.followerAbility->TeleportToSquadFormationPoint();
        }
    }
    // The list is collected anew, not appended to, so it takes in the workers, who are children of
    // the location, without listing the others twice. Inactive characters are included.
    location.characters = location.Object().Collect<Character>(Search::IncludeInactive);
    co_await Frames(2);
}

void LineUpFollowers(Game& game) {
    // Searches under the location, so it reaches followers without going through the leader.
    for (auto* follower : LoadedLocation(game).Object().FindAll<CharacterFollowerAbility>()) {
        follower->TeleportToSquadFormationPoint();
    }
}

void RestoreScenery(Game& game, float progress) {
    // A location without this restoring is left alone. Otherwise the given progress is applied
    // first, and only then is the restoring marked as active.
    if (const auto restoring = LoadedLocation(game).realtimeRestoring) {
        restoring->RestoreImmediate(progress);
        restoring->isActivated = true;
    }
}

void StartLevel(Game& game, std::optional<std::string_view> introResult) {
    game.ui->gameView->Show();
    game.win->allow = true;
    game.perks->Allow();
    // The intro's end is reported before the level's start, so the two events stay in the order of
    // play.
    if (introResult) {
        game.metrica->intro_finish(*introResult);
    }
    game.metrica->StartLevel();
    game.ui->tutorialView->Show();
    game.advertising->timeSinceLastInterstitial.Play();
}

void StartAfresh(Game& game) {
    game.layers->IgnoreLayerCollisionBetweenCharacters(false);
    game.perks->OnLevelStarted();
    // Uses the progress that ShowLevelProgress left in the view, so that must have run for this
    // level.
    game.gameAudio->ArmThemeSwells(game.ui->gameView->levelProgress);
}

void FinishLevel(Game& game, std::string_view result) {
    game.advertising->timeSinceLastInterstitial.Stop();
    game.perks->DeactivateAndDisallow();
    game.metrica->FinishLevel(result);
    game.ui->exchangerViews->Hide();
    game.ui->upgradesView->Hide();
    game.ui->residentGroupView->Hide();
    game.ui->tutorialView->Hide();
    // leaveLevel settles once more before it saves, since further payouts can come due while the
    // loading screen is up.
    SettleExchangerPayouts(game);
}

void UnloadLevel(Game& game) {
    // The player is unloaded while the location around it still exists.
    game.characters->UnloadPlayer();
    game.playerDeath->Clear();
    game.locations->UnloadLocation();
}

}  // namespace rebloom
