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
    void Press(PointerHandler* handler);
    void Move(float dragThreshold);
    void Release(const PointerHandler* handlerBelow);
    void EndPress();

    Pointer pointer;
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragTarget;
    bool isDragging = false;
};

}  // namespace rebloom
