#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class Button;

namespace components {

struct Button {
    Ref<rebloom::Button> value;
};

/// A button that is bouncing from a press.
struct ButtonOnClickAnimation {
    float timer = 0.0f;  // 0..1
};

}  // namespace components
}  // namespace rebloom
