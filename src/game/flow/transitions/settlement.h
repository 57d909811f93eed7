#pragma once

#include "engine/scene/routine.h"

namespace rebloom {

class Game;

/// Sends everybody home, one in each frame and to each house in turn: the squad's residents, its
/// other members, then the residents who never joined. Ends at once if no house can be entered.
Routine settleEverybody(Game& game);

}  // namespace rebloom
