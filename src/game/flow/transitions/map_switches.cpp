/*
 * Moves the game between the city map, a level and the next city. Each switch covers the view with
 * the loading screen, unloads one place, loads the other and lifts the curtain. The inner routines
 * are shared and have terms: enterChosenLevel expects levels->current to be set and the loading
 * screen to be up, leaveLevel ends with that screen up and no level behind it, and revealMap
 * expects a dressed city.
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
#include "game/flow/transitions/city_steps.h"
#include "game/flow/transitions/curtain.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/transitions/level_steps.h"
#include "game/perks/game_perks.h"
#include "game/services/ads/advertising.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/rewards_in_the_air.h"

namespace rebloom {

Routine GameTransitions::toGameTransition() {
    // Chosen now, while the city is loaded: UnloadMap takes the selected region away, but
    // levels->current keeps the choice.
    ChooseSelectedLevel(*game);
    game->ui->mainMenuView->Hide();
    co_await showLoadingScreen(*game);
    co_await fillLoadingBar(*game, 0.0f, 1.0f);
    UnloadMap(*game);
    co_await enterChosenLevel();
}

Routine GameTransitions::enterChosenLevel() {
    co_await Frames(2);
    game->experience->CacheData();  // the map may have moved on to another city since
    game->locations->LoadLocation();
    // Measured here but applied to the scenery further down, once the loading screen has gone and
    // the view is black.
    const float progress = ShowLevelProgress(*game);
    LoadWalletAndUpgrades(*game);
    FrameLevel(*game);
    co_await Frames(2);

    LoadPlayer(*game);
    PlayRuinsEffects(*game);
    co_await Frames(2);
    co_await spawnWorkers(*game, Workers::standFree);
    game->offScreenIndicators->CreateIndicators();
    LoadedLocation(*game).RebuildNavmesh();

    co_await hideLoadingScreen(*game);
    RestoreScenery(*game, progress);
    co_await Frames(2);
    co_await liftCurtain(*game);
    StartLevel(*game);
}

Routine GameTransitions::toMainMenuTransition() {
    if (!game->locations->loadedLocation) {
        co_return;
    }
    co_await leaveLevel("Quit");
    CorrectSavedCity(*game);
    // The level just left is passed on so that the map opens at its region.
    LoadDressedCity(*game, game->levels->current);
    co_await revealMap();

    if (LoadedCity(*game).IsAllRegionsCompleted()) {
        // Awaited directly: Begin would refuse it, as this switch still holds the flag.
        // CompleteCity runs first, and the old index that it returns goes to the banner.
        co_await toNextCity(CompleteCity(*game));
    } else {
        ShowMainMenu(*game);
    }
}

Routine GameTransitions::leaveLevel(const char* result) {
    FinishLevel(*game, result);
    game->ui->gameView->Hide(false);
    game->offScreenIndicators->DestroyAllIndicators();
    co_await showLoadingScreen(*game);
    // Perks may hold up the exit. The wait is behind the loading screen, and the level is neither
    // saved nor unloaded until it ends.
    co_await Until([this] { return !game->perks->GameExitPrevent(); });
    co_await fillLoadingBar(*game, 0.0f, 1.0f);

    SettleExchangerPayouts(*game);  // an advertisement may have ended behind the loading screen
    SettleRewardsInTheAir(game->GetWorld());
    // Saved after both settlements, so that what they bring is in the save, and before the level
    // is unloaded.
    game->saves->SaveLevel();
    UnloadLevel(*game);
    co_await Frames(2);
}

Routine GameTransitions::revealMap() {
    FrameCity(*game);
    co_await Seconds(0.25f);
    CreateMapWalker(*game);
    co_await hideLoadingScreen(*game);
    co_await liftCurtain(*game);
}

Routine GameTransitions::toNextCity(int completedCityIndex) {
    game->advertising->timeSinceLastInterstitial.Stop();
    co_await Frames(2);
    CityCompletedView& banner = *game->ui->cityCompletedView;
    banner.Show(completedCityIndex);
    co_await Seconds(banner.showDuration);
    banner.Hide();

    co_await showLoadingScreen(*game);
    co_await fillLoadingBar(*game, 0.0f, 1.0f);
    // The old map has stayed loaded until here, although the save already names the next city,
    // which LoadDressedCity then brings in.
    UnloadMap(*game);
    co_await Frames(5);
    LoadDressedCity(*game);
    co_await revealMap();
    ChooseSelectedLevel(*game);
    ShowMainMenu(*game);
}

void GameTransitions::DevToNextCity() {
    // The flag is tested here as well as in Begin because CompleteCity changes the save at once: a
    // refusal after that would leave the city raised with no switch to follow.
    if (game->cities->loadedCity && !isSwitching) {
        game->ui->mainMenuView->Hide();
        ToNextCity(CompleteCity(*game));
    }
}

void GameTransitions::DevFromGameToLevel(Level& level) {
    if (game->locations->loadedLocation) {
        Begin(devFromGameToLevel(level));
    }
}

Routine GameTransitions::devFromGameToLevel(Level& level) {
    LogInfo("DevFromGameToLevel Transition");
    game->ui->winView->Hide();  // the jump may come after a win
    co_await leaveLevel("dev");
    // Cleared only after leaveLevel has saved it, or that save would bring the old progress back.
    // The test must come before levels->current changes.
    if (level.id == game->levels->current->id) {
        game->saves->ClearLevel(level);
    }
    game->levels->current = &level;
    ResetColorsAndLights(*game);
    game->layers->IgnoreLayerCollisionBetweenCharacters(false);
    co_await enterChosenLevel();
}

}  // namespace rebloom
