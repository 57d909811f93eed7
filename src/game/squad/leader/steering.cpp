/*
 * Answers from the user interface's joystick, which must exist by the time of the call.
 */
#include "game/squad/leader/steering.h"

#include "game/core/game.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

bool IsPlayerSteering(const Game& game) {
    return game.ui->joystick->IsSteering();
}

}  // namespace rebloom
