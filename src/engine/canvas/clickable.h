#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer_handler.h"

namespace rebloom {

/// A box that can be tapped.
class Clickable : public PointerHandler {
public:
    /// Off: it still stops the pointer, but tells nobody.
    bool interactable = true;

    FIELDS(interactable)

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool IsPressed() const { return isPressed; }

private:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnClick() override;

    bool isPressed = false;
};

}  // namespace rebloom
