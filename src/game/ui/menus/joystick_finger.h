#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class RectTransform;

/// A hand that glides onto the joystick while it is dragged, for recordings of the game. It only
/// moves when the configuration's `creoFinger` is on.
class JoystickFinger : public IUIView {
public:
    Ref<RectTransform> rectTransform;
    float speed = 1.0f;  // glides per second
    Curve curve = Curve::EaseInOut();

    FIELDS(rectTransform, speed, curve)

    void Init(UserInterface& root);

private:
    void Update() override;

    Vec2 startPosition{0.0f};
    float t = 0.0f;
};

}  // namespace rebloom
