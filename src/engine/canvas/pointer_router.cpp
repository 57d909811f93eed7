/*
 * Follows one pointer from press to release and tells the handlers concerned. A press picks two of
 * them: the handler hit, and the nearest one at or above it that takes drags. Moving far enough
 * starts a drag, which ends the press first if the two differ. `Release` finishes whatever is
 * still open, so later calls find nothing left to end.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvases.h"
#include "engine/window/input.h"

namespace rebloom {

REGISTER_COMPONENT(PointerHandler);

namespace {

/// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float tapTolerance = 0.006f;

// Handlers that are switched off or refuse drags are passed over, and the result is null if none
// is left.
PointerHandler* DragTargetOf(PointerHandler* handler) {
    while (handler && !(handler->TakesDrags() && handler->IsRunning())) {
        handler = handler->Object().Parent()->FindInParents<PointerHandler>();
    }
    return handler;
}

}  // namespace

void PointerRouter::Dispatch(const Input& input, const Canvases& canvases) {
    // Runs before the new events, so that a handler switched off since the last frame gets its
    // endings first.
    if ((pressed && !pressed->IsRunning()) || (dragTarget && !dragTarget->IsRunning())) {
        Release(nullptr);
    }

    for (const auto& [type, position] : input.PointerEvents()) {
        pointer.position = position;
        switch (type) {
            case PointerEvent::Type::Down:
                Press(canvases.HandlerAt(position));
                break;
            case PointerEvent::Type::Move:
                Move(input.ScreenSize().y * tapTolerance);
                break;
            case PointerEvent::Type::Up:
                // What lies below matters only for a click, so it is looked up only while
                // something is pressed.
                Release(pressed ? canvases.HandlerAt(position) : nullptr);
                break;
            case PointerEvent::Type::Cancel:
                Release(nullptr);
                break;
        }
    }

    if (input.Wheel() != 0.0f) {
        if (PointerHandler* target = DragTargetOf(canvases.HandlerAt(input.PointerPosition()))) {
            target->OnWheel(input.Wheel());
        }
    }
}

void PointerRouter::Press(PointerHandler* handler) {
    pointer.pressPosition = pointer.position;
    pressed = handler;
    dragTarget = DragTargetOf(handler);
    isDragging = false;
    if (handler) {
        handler->OnPointerDown(pointer);
    }
}

void PointerRouter::Move(float dragThreshold) {
    if (!dragTarget) {
        return;
    }
    // On a screen 1000 pixels high the drag starts 6 pixels from the press. Once begun, it goes on
    // even if the pointer comes back.
    if (!isDragging && Distance(pointer.position, pointer.pressPosition) >= dragThreshold) {
        isDragging = true;
        if (pressed != dragTarget) {
            EndPress();
        }
        dragTarget->OnBeginDrag(pointer);
    }
    if (isDragging) {
        dragTarget->OnDrag(pointer);
    }
}

void PointerRouter::Release(const PointerHandler* handlerBelow) {
    // Decided before `EndPress` clears `pressed`. A null `handlerBelow` never yields a click.
    const Ref<PointerHandler> clicked = !isDragging && pressed == handlerBelow ? pressed : nullptr;
    EndPress();
    if (clicked) {
        clicked->OnClick();
    }
    // The drag state is cleared before the callback, so the drag can't be ended a second time.
    const Ref<PointerHandler> dragged = std::exchange(dragTarget, nullptr);
    if (std::exchange(isDragging, false) && dragged) {
        dragged->OnEndDrag(pointer);
    }
}

void PointerRouter::EndPress() {
    if (const Ref<PointerHandler> handler = std::exchange(pressed, nullptr)) {
        handler->OnPointerUp(pointer);
    }
}

}  // namespace rebloom
