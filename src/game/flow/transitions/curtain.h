#pragma once

#include "engine/scene/routine.h"

/// How the switches hide their work: fades and the loading screen, on scaled time.
namespace rebloom {

class Game;
class Image;

/// Switches the image on, and takes it from clear to black.
Routine fadeToBlack(Image& image, float duration);
Routine fadeToClear(Image& image, float duration);

Routine showLoadingScreen(Game& game);
/// At launch there is nothing to fade from: the loading screen comes out of the black.
Routine openOnLoadingScreen(Game& game);
/// The bar moves by 1 each second.
Routine fillLoadingBar(Game& game, float from, float to);
/// Leaves the screen black.
Routine hideLoadingScreen(Game& game);
/// From black to whatever has been loaded.
Routine liftCurtain(Game& game);

}  // namespace rebloom
