#pragma once

#include "engine/scene/routine.h"

namespace rebloom {

class Game;
class LocationBorders;

/// After a win: the wall toward the next region lights up, its fog rolls back, and the player walks
/// through.
Routine crossBorder(Game& game, LocationBorders& borders);

}  // namespace rebloom
