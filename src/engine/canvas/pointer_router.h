#pragma once

#include "engine/canvas/pointer_handler.h"

namespace rebloom {

class Canvases;
class Input;

/// Turns a frame's pointer events into the presses, clicks and drags of handlers.
class PointerRouter {
public:
    void Dispatch(const Input& input, const Canvases& canvases);

private:
    void press(PointerHandler* handler);
    void move(float dragThreshold);
    void release(const PointerHandler* handlerBelow);
    void endPress();

    Pointer pointer;
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragTarget;
    bool isDragging = false;
};

}  // namespace rebloom
