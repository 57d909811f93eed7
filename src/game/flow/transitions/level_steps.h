#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/routine.h"

/// The steps that the switches into and out of a level are made of.
namespace rebloom {

class Game;
class Location;

Location& LoadedLocation(const Game& game);

/// Takes the colours of progress back to ash.
void ResetColors(Game& game);
/// The same, with the vignette and the lights that a win has changed.
void ResetColorsAndLights(Game& game);

/// Puts the level's progress on its bar at once, and returns it.
float ShowLevelProgress(Game& game);
void LoadWalletAndUpgrades(Game& game);
/// Gives the camera the level's framing, at the distance for the squad's size.
void FrameLevel(Game& game);
Vec3 SpawnPosition(const Game& game);
/// With the camera on the player, and steering relative to the camera.
void LoadPlayer(Game& game);
void PlayRuinsEffects(Game& game);
/// The residents of ruins that are cleared already gather round that position.
void GatherFreedResidents(Game& game, Vec3 position);

enum class Workers { standFree, joinSquad };
/// One worker for each level of the workers upgrade; waits two frames if there were any.
Routine spawnWorkers(Game& game, Workers workers);

void LineUpFollowers(Game& game);
void RestoreScenery(Game& game, float progress);

/// Hands the level to the player. `introResult` is reported if the comic has led here.
void StartLevel(Game& game, std::optional<std::string_view> introResult = {});
/// Follows `StartLevel` at launch and after a win: what a win or a launch has left switched off.
void StartAfresh(Game& game);
/// Ends play and reports the result; the level stays as it is.
void FinishLevel(Game& game, std::string_view result);
void UnloadLevel(Game& game);

}  // namespace rebloom
