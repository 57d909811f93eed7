#pragma once

namespace rebloom {

class Game;

/// Whether the joystick is dragged or a movement key is held.
bool IsPlayerSteering(const Game& game);

}  // namespace rebloom
