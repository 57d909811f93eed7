/*
 * Gathers input in `fed` as it arrives and copies it to `shown` in `BeginFrame`, which the getters
 * read. Screen size alone bypasses the two states.
 */
#include "engine/window/input.h"

namespace rebloom {

void Input::MovePointer(Vec2 position) {
    AddPointerEvent(PointerEvent::Type::Move, position);
}

void Input::PressPointer(Vec2 position) {
    // A second press while held is dropped, so each `Down` is followed by an `Up` or a `Cancel`
    // before the next.
    if (!fed.isPointerHeld) {
        fed.isPointerHeld = true;
        AddPointerEvent(PointerEvent::Type::Down, position);
    }
}

void Input::ReleasePointer(Vec2 position) {
    if (fed.isPointerHeld) {
        fed.isPointerHeld = false;
        AddPointerEvent(PointerEvent::Type::Up, position);
    }
}

void Input::TurnWheel(float notches) {
    fed.wheel += notches;
}

void Input::PressKey(Key key) {
    fed.heldKeys.set(static_cast<size_t>(key));
    fed.pressedKeys.set(static_cast<size_t>(key));
    if (key == Key::Backspace) {
        TypeText("\b");
    }
}

void Input::ReleaseKey(Key key) {
    fed.heldKeys.reset(static_cast<size_t>(key));
}

void Input::TypeText(std::string_view utf8) {
    fed.typedText += utf8;
}

void Input::SetFocus(bool focused) {
    fed.hasFocus = focused;
    if (focused) {
        return;
    }
    // A release that happens while another window has the focus may not arrive here, and the key
    // would stay held.
    fed.heldKeys.reset();
    if (fed.isPointerHeld) {
        fed.isPointerHeld = false;
        AddPointerEvent(PointerEvent::Type::Cancel, fed.pointerPosition);
    }
}

void Input::Resize(Vec2 pixels) {
    if (pixels.x >= 1.0f && pixels.y >= 1.0f) {
        screenSize = pixels;
    }
}

void Input::BeginFrame() {
    shown = fed;
    // Only the copy is emptied; `fed` still knows which keys are down.
    if (areKeysWithheld) {
        shown.heldKeys.reset();
        shown.pressedKeys.reset();
        shown.typedText.clear();
    }
    // Events, wheel, presses and text last one frame, while held keys, pointer and focus carry
    // over.
    fed.pointerEvents.clear();
    fed.wheel = 0.0f;
    fed.pressedKeys.reset();
    fed.typedText.clear();
}

void Input::AddPointerEvent(PointerEvent::Type type, Vec2 position) {
    fed.pointerPosition = position;
    fed.pointerEvents.push_back({type, position});
}

}  // namespace rebloom
