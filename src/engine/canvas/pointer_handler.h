#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

/// In screen pixels.
struct Pointer {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
};

/// Takes the pointer over its box, so that nothing behind gets it. As a component of its own it
/// does only that: the backdrop of a popup. A press that began always ends, and so does a drag,
/// also when the handler is switched off or the window loses the focus in between.
class PointerHandler : public CanvasElement {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After `OnPointerUp`, if the pointer is still over it and no drag began.
    virtual void OnClick() {}

    /// A drag, and the wheel, go to the nearest handler that takes drags, at or above the one hit.
    virtual bool TakesDrags() const { return false; }
    /// `OnDrag` follows at once.
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace rebloom
