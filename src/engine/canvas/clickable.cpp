/*
 * Passes presses, releases and clicks on as events, with new presses and clicks dropped while it
 * is not interactable.
 */
#include "engine/canvas/clickable.h"

namespace rebloom {

REGISTER_COMPONENT(Clickable);

void Clickable::OnPointerDown(const Pointer&) {
    if (interactable) {
        isPressed = true;
        onPress.Invoke();
    }
}

void Clickable::OnPointerUp(const Pointer&) {
    // Looks only at the recorded press, so a control switched off while held still reports its
    // release.
    if (std::exchange(isPressed, false)) {
        onRelease.Invoke();
    }
}

void Clickable::OnClick() {
    if (interactable) {
        onClick.Invoke();
    }
}

}  // namespace rebloom
