/*
 * Glides a hand between its resting place and the joystick's stick, driven by a progress `t` from
 * 0 to 1 that eases both ways.
 */
#include "game/ui/menus/joystick_finger.h"

#include "engine/canvas/rect_transform.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(JoystickFinger);

void JoystickFinger::Init(UserInterface& root) {
    ui = root;
    startPosition = rectTransform->AnchoredPosition();
}

void JoystickFinger::Update() {
    if (!ui) {
        // Nothing moves until `Init` has set the root and the resting place.
        return;
    }
    const Joystick& joystick = *ui->joystick;
    const bool isWanted = joystick.isDrag && GetGame().gameConfig->creoFinger;
    // Unscaled time keeps the glide independent of the game's time scale. At speed 2 the way takes
    // half a second.
    t = MoveTowards(t, isWanted ? 1.0f : 0.0f, GetTime().unscaledDelta * speed);
    rectTransform->SetAnchoredPosition(
        Lerp(startPosition, joystick.touchStickRect->AnchoredPosition(), Clamp01(curve(t))));
}

}  // namespace rebloom
