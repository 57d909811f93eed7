/*
 * Carries a city through a switch: load it, give it its progress and a selected region, take a
 * level from that region, show or leave the map, and unload it. The loaded city is the state that
 * the map steps share, so LoadCity has to come before them. DressCity must run before a step that
 * reads the selected region, because those steps take one for granted.
 */
#include "game/flow/transitions/city_steps.h"

#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"
#include "game/flow/transitions/level_steps.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

/// There is one after `DressCity`: every city has an initial region.
CityRegion& SelectedRegion(const Game& game) {
    return *Ref(LoadedCity(game).SelectedRegion());
}

}  // namespace

City& LoadedCity(const Game& game) {
    return *game.cities->loadedCity;
}

void CorrectSavedCity(Game& game) {
    const int index = game.cities->GetCityIndexByLevel(*game.levels->current);
    // A negative index, or one that is in use already, leaves the save untouched.
    if (index >= 0 && index != game.cities->RepeatedCurrentCityIndex()) {
        game.saves->SetCity(index);
    }
}

void DressCity(Game& game, const Level* preferred) {
    City& city = LoadedCity(game);
    city.LoadProgress();
    city.UpdateRegionsAvailability();
    city.UpdateRuinedAndRestoredEnvironmentImmediately();
    if (preferred) {
        city.SelectRegion(*preferred);
    }
    // Each choice from here on is a fallback, made only while nothing is selected. Bars and fogs
    // are updated last, with the region settled.
    if (!city.SelectedRegion()) {
        city.SelectFirstAvailableRegion();
    }
    if (!city.SelectedRegion()) {
        city.SelectInitialRegion();
    }
    city.UpdateProgressBars();
    city.UpdateFogs();
}

void LoadDressedCity(Game& game, const Level* preferred) {
    game.cities->LoadCity();
    DressCity(game, preferred);
}

void ChooseSelectedLevel(Game& game) {
    game.levels->current = SelectedRegion(game).level;
}

int CompleteCity(Game& game) {
    // Read before the progress is cleared, so the result is the old index whatever clearing does.
    // With 4 saved, 5 is stored and 4 returned; the 64-bit sum cannot overflow even at the largest
    // int.
    const int completed = game.saves->City();
    game.cities->ClearProgress();
    game.saves->SetCity(Saturate(int64_t{completed} + 1));
    return completed;
}

Routine replaceCompletedCity(Game& game) {
    // The save is raised first because the load further down goes by it.
    CompleteCity(game);
    co_await Frames(3);
    game.cities->UnloadCity();
    co_await Frames(3);
    LoadDressedCity(game);
    co_await Frames(3);
}

void FrameCity(Game& game) {
    CameraController& rig = *game.gameCamera->cameraController;
    rig.targetDistance = &game.gameCamera->distanceStatic;
    rig.target = SelectedRegion(game).center;
    rig.SetCameraSettings(LoadedCity(game).cameraSettings);
}

void CreateMapWalker(Game& game) {
    City& city = LoadedCity(game);
    const CityRegion& region = SelectedRegion(game);
    Character& walker = game.GetScene().Instantiate(game.characters->mapCharacterPrefab,
                                                    &city.Object(), region.center->Position());
    walker.Init(*game.characters);
    // Kept in the city so that UnloadMap can find the walker and remove it.
    city.createdCharacter = walker;
    city.SendWalkerTo(region);
    game.gameCamera->cameraController->target = walker.Object();
}

void UnloadMap(Game& game) {
    // The exchange clears the city's reference before the walker is destroyed. If no walker was
    // made, only the colours and the city are left to deal with.
    if (const Ref<Character> walker = std::exchange(LoadedCity(game).createdCharacter, nullptr)) {
        walker->RemoveEntity();
        walker->Object().Destroy();
    }
    ResetColors(game);
    game.cities->UnloadCity();
}

void ShowMainMenu(Game& game) {
    game.ui->mainMenuView->Show();
    game.ui->mainMenuView->UpdateRegionNumber(SelectedRegion(game).level->id);
}

}  // namespace rebloom
