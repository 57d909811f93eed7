/*
 * Turns a direction, a button or a point in the world into presses, moves and releases of one
 * pointer. Steering and tapping share that pointer, so a tap first ends a drag, and steering
 * presses again once the stick reports none.
 */
#include "tools/playtest/drivers/thumb.h"

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/canvases.h"
#include "engine/render/camera.h"
#include "engine/window/input.h"
#include "game/core/game.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

constexpr float stickTravel = 0.1f;       // of the screen's height; past the stick's rim
constexpr Vec2 restingPlace{0.5f, 0.2f};  // as shares of the screen

/// Where a thumb rests, or else wherever no panel covers the stick.
std::optional<Vec2> FreeSpotOn(const Joystick& stick) {
    const Canvases& canvases = stick.GetScene().Get<Canvases>();
    const Vec2 pixel = restingPlace * canvases.ScreenSize();
    // The resting place counts only if the stick itself would get the touch there. On a 1000 by
    // 2000 screen it is pixel (500, 400).
    return canvases.HandlerAt(pixel) == &stick ? pixel : TapPoint(stick);
}

}  // namespace

bool CanTap(const Button* button) {
    return button && TapPoint(*button->button);
}

Thumb::Thumb(const Game& game) : game(game), input(game.GetScene().Get<Input>()) {}

void Thumb::Steer(Vec3 direction) {
    // A drag under way is kept and only moved. Pressing on each call would start it over.
    if (!game.ui->joystick->isDrag) {
        LetGo();
        const std::optional<Vec2> freeSpot = FreeSpotOn(*game.ui->joystick);
        if (!freeSpot) {
            return;
        }
        stickCenter = *freeSpot;
        input.PressPointer(stickCenter);
    }
    const SceneObject& camera = Camera::Main(game.GetScene())->Object();
    // Taking out the camera's yaw makes its flat forward point up the screen, so world x and z can
    // serve as screen x and y.
    const Vec3 onScreen = Yaw(-YawOf(camera.Forward())) * Normalized(Flat(direction));
    const float travel = input.ScreenSize().y * stickTravel;
    input.MovePointer(stickCenter + Vec2(onScreen.x, onScreen.z) * travel);
}

void Thumb::LetGo() {
    if (input.IsPointerHeld()) {
        input.ReleasePointer(input.PointerPosition());
    }
}

void Thumb::Tap(const Button& button) {
    if (const std::optional<Vec2> pixel = TapPoint(*button.button)) {
        TapAt(*pixel);
    }
}

void Thumb::TapInWorld(Vec3 point) {
    TapAt(Camera::Main(game.GetScene())->WorldToScreenPoint(point));
}

void Thumb::TapAt(Vec2 pixel) {
    LetGo();
    input.PressPointer(pixel);
    input.ReleasePointer(pixel);
}

}  // namespace rebloom
