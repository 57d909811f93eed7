/*
 * Turns a drag into a stick deflection and shows the stick where the press began. Dragging sets
 * two values, one that a release clears and one that it keeps; MovementInput reads the kept one
 * scaled by the acceleration ramp, or the cleared one when there is no ramp. Update moves the
 * ramp, and disabling ends the drag and resets it.
 */
#include "game/squad/walker/joystick.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/window/input.h"

namespace rebloom {

REGISTER_COMPONENT(Joystick);

bool Joystick::isWasdKeyDown() const {
    const Input& input = GetScene().Get<Input>();
    return input.IsHeld(Key::W) || input.IsHeld(Key::A) || input.IsHeld(Key::S) ||
           input.IsHeld(Key::D);
}

Vec2 Joystick::MovementInput() const {
    return useAcceleration ? lastJoystickValue * acceleration : Normalized(joystickValue);
}

void Joystick::Check(Problems& problems) const {
    // OnDrag divides by this range.
    problems.Require(maxRange > 0.0f, "maxRange", "must be above 0");
}

void Joystick::Update() {
    if (useAcceleration) {
        const float change = accelerationSpeed * GetTime().delta;
        acceleration = Clamp01(acceleration + (IsSteering() ? change : -change));
    }
}

void Joystick::OnDisable() {
    Release();
    // Release keeps the last deflection, so a ramp left above 0 would go on giving movement.
    acceleration = 0.0f;
}

void Joystick::OnBeginDrag(const Pointer& pointer) {
    isDrag = true;
    beginDragPosition = pointer.pressPosition;
    ShowStick(true);
    if (touchBackgroundRect) {
        touchBackgroundRect->SetScreenPosition(beginDragPosition);
    }
}

void Joystick::OnDrag(const Pointer& pointer) {
    // OnDisable can end a drag early, and moves that still arrive must not bring the deflection
    // back.
    if (!isDrag) {
        return;
    }
    const Vec2 range = maxRange * PixelsPerUnit();
    const Vec2 deflection = (pointer.position - beginDragPosition) / range;
    // Only a deflection beyond the range is shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4)
    // stays as it is.
    lastJoystickValue = deflection / std::max(Length(deflection), 1.0f);
    joystickValue = normalized ? Normalized(lastJoystickValue) : lastJoystickValue;
    if (touchStickRect) {
        touchStickRect->SetScreenPosition(beginDragPosition + lastJoystickValue * range);
    }
}

void Joystick::OnEndDrag(const Pointer&) {
    Release();
}

Vec2 Joystick::PixelsPerUnit() const {
    return canvasScaler ? canvasScaler->Object().LocalScale() : Object().WorldScale();
}

void Joystick::ShowStick(bool shown) {
    for (const Ref<Image>& image : {touchBackgroundImg, touchStickImg}) {
        if (image) {
            image->SetEnabled(shown);
        }
    }
}

void Joystick::Release() {
    isDrag = false;
    joystickValue = {};
    ShowStick(false);
}

}  // namespace rebloom
