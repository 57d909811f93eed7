/*
 * Runs the switches into a won level's celebration and from there into the next level, as
 * coroutines that do their work in small steps with frame waits between them. Both entries, the
 * normal one and the dev one, finish the level and then share one celebration, which stores the
 * completed level before the win view opens. The way out hides everything behind the loading
 * screen, unloads the old level, uses the city to choose the next one and then builds that up.
 * Play starts again after the curtain has lifted.
 */
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/game_layers.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/transitions/border_crossing.h"
#include "game/flow/transitions/city_steps.h"
#include "game/flow/transitions/curtain.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/transitions/level_steps.h"
#include "game/flow/transitions/settlement.h"
#include "game/flow/win/win.h"
#include "game/services/ads/advertising.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {
namespace {

void PullCameraBack(Game& game) {
    // The rig receives the address of distanceStatic rather than a copied number, so later changes
    // to that field reach it too.
    CameraController& rig = *game.gameCamera->cameraController;
    rig.targetDistance = &game.gameCamera->distanceStatic;
    rig.SetCameraSettings(game.win->cameraSettings);
}

void StoreLevelAsCompleted(Game& game) {
    game.saves->ClearLevel(*game.levels->current);
    game.saves->SaveLevelProgressAsCompleted();
}

void RegrowTrees(Location& location) {
    for (size_t i = 0; i < location.trees.size(); ++i) {
        location.trees[i]->Regenerate();
    }
}

}  // namespace

Routine GameTransitions::toWinTransition() {
    // Belongs with settleEverybody below. The dev win settles nobody and so leaves the collisions
    // as they are.
    game->layers->IgnoreLayerCollisionBetweenCharacters(true);
    FinishLevel(*game, "Win");
    co_await Frames(2);
    game->offScreenIndicators->DestroyAllIndicators();
    co_await settleEverybody(*game);
    co_await celebrate(4);
}

Routine GameTransitions::toDevWinTransition() {
    FinishLevel(*game, "Dev_Win");
    co_await Frames(2);
    game->offScreenIndicators->DestroyAllIndicators();
    co_await celebrate(2);
}

// The argument sets the pause, in frames, between regrowing the trees and brightening the lights.
// Completion is stored about a second in, ahead of the lights, so it doesn't depend on the player
// waiting for the win view.
Routine GameTransitions::celebrate(int framesBeforeLights) {
    game->ui->gameView->Hide(true);
    PullCameraBack(*game);
    co_await Seconds(1.0f);
    StoreLevelAsCompleted(*game);
    co_await Frames(2);
    RegrowTrees(LoadedLocation(*game));
    co_await Frames(framesBeforeLights);
    co_await game->win->AnimateLights(game->win->animateLightsDuration);
    game->ui->winView->Show();
}

Routine GameTransitions::fromWinToNextLevelTransition() {
    WinView& winView = *game->ui->winView;
    game->advertising->timeSinceLastInterstitial.Stop();
    winView.Hide();
    // Crossing the border fills the time in which the win view goes away. Without borders there is
    // nothing to walk across, so the wait is for the title to stop moving before the loading
    // screen appears.
    if (const Ref<LocationBorders> borders = LoadedLocation(*game).locationBorders) {
        co_await crossBorder(*game, *borders);
    } else {
        co_await Until([&] { return !winView.titleMover->isMoving; });
    }

    co_await showLoadingScreen(*game);
    // The bar's first half runs before the old level is unloaded and its second half after the
    // next one is chosen. The new level is built under a full bar.
    co_await fillLoadingBar(*game, 0.0f, 0.5f);
    UnloadLevel(*game);
    co_await Frames(2);
    co_await chooseNextLevel();
    co_await Frames(2);
    co_await fillLoadingBar(*game, 0.5f, 1.0f);
    co_await enterNextLevel();

    co_await liftCurtain(*game);
    StartLevel(*game);
    StartAfresh(*game);
    PlayStartVoice();
    StartRoutine(silenceMainTheme());
}

Routine GameTransitions::chooseNextLevel() {
    CorrectSavedCity(*game);
    LoadDressedCity(*game);
    ResetColorsAndLights(*game);
    co_await Frames(3);
    // The city is loaded just for this decision. A completed city has to be replaced before
    // ChooseSelectedLevel runs, and the unloading comes last.
    if (LoadedCity(*game).IsAllRegionsCompleted()) {
        co_await replaceCompletedCity(*game);
    }
    ChooseSelectedLevel(*game);
    game->cities->UnloadCity();
}

Routine GameTransitions::enterNextLevel() {
    game->experience->CacheData();
    game->locations->LoadLocation();
    co_await Frames(2);
    game->experience->UpdateCurrentPointsAndLevel();
    co_await Frames(2);
    const float progress = ShowLevelProgress(*game);
    LoadWalletAndUpgrades(*game);
    FrameLevel(*game);
    co_await Frames(2);
    // Taken before the player is loaded and kept across the waits, because the freed residents are
    // gathered around it once the navmesh has been rebuilt.
    const Vec3 spawnPosition = SpawnPosition(*game);
    co_await Frames(2);

    LoadPlayer(*game);
    LoadedLocation(*game).RebuildNavmesh();
    co_await Frames(2);
    GatherFreedResidents(*game, spawnPosition);
    PlayRuinsEffects(*game);
    co_await Frames(2);
    co_await spawnWorkers(*game, Workers::joinSquad);
    game->offScreenIndicators->CreateIndicators();
    co_await Frames(2);
    LineUpFollowers(*game);
    co_await Frames(2);

    co_await hideLoadingScreen(*game);
    // Uses the progress measured much earlier, when the location had just been loaded.
    RestoreScenery(*game, progress);
    LoadedLocation(*game).HideReachedLocationSegments();
    co_await Frames(2);
}

}  // namespace rebloom
