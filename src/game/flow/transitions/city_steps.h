#pragma once

#include "engine/scene/routine.h"

/// The steps that the switches take with a city: to show its map, or only to choose a level from
/// it.
namespace rebloom {

class City;
class Game;
class Level;

City& LoadedCity(const Game& game);

/// Makes the city of the current level the saved one, which it may not be after a developer's jump.
void CorrectSavedCity(Game& game);
/// Gives the loaded city's regions their saved progress, and selects the one with that level, else
/// the first that is open and unfinished, else the initial one.
void DressCity(Game& game, const Level* preferred = nullptr);
void LoadDressedCity(Game& game, const Level* preferred = nullptr);
void ChooseSelectedLevel(Game& game);

/// Forgets every level and raises the saved city, in one frame and so in one write to the disk.
/// Returns the saved city as it was.
int CompleteCity(Game& game);
/// Completes the loaded city and loads the next, out of sight.
Routine replaceCompletedCity(Game& game);

/// Looks at the selected region.
void FrameCity(Game& game);
/// At the selected region, with the camera on it.
void CreateMapWalker(Game& game);
void UnloadMap(Game& game);
void ShowMainMenu(Game& game);

}  // namespace rebloom
