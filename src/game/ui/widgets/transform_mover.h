#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace rebloom {

/// Moves an object between two local positions in scaled time, and switches it off once hidden.
class TransformMover : public Component {
public:
    using Callback = std::function<void()>;

    Ref<SceneObject> target;
    Vec3 showPosition{0.0f};
    Vec3 hidePosition{0.0f};
    Curve showCurve = Curve::EaseInOut();
    Curve hideCurve = Curve::EaseInOut();
    float showTime = 0.25f;
    float hideTime = 0.25f;
    /// The state that it is in or moving to.
    bool hide = false;

    FIELDS(target, showPosition, hidePosition, showCurve, hideCurve, showTime, hideTime, hide)

    /// Each does nothing in the state that it leads to. While the mover's own object is inactive
    /// nothing moves, and no callback follows.
    void Show(Callback onFinish = {});
    void Hide(Callback onFinish = {});
    /// These leave a running move alone.
    void ShowImmediate() { JumpTo(false); }
    void HideImmediate() { JumpTo(true); }

private:
    void MoveTo(bool hidden, Callback onFinish);
    void JumpTo(bool hidden);
    Routine move(Callback onFinish);

    RoutineHandle runningMove;
};

}  // namespace rebloom
