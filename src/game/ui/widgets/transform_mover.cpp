/*
 * Slides the target in and out with a coroutine that replaces the one before it, or sets the end
 * state at once through `JumpTo`.
 */
#include "game/ui/widgets/transform_mover.h"

namespace rebloom {

REGISTER_COMPONENT(TransformMover);

void TransformMover::Show(Callback onFinish) {
    MoveTo(false, std::move(onFinish));
}

void TransformMover::Hide(Callback onFinish) {
    MoveTo(true, std::move(onFinish));
}

void TransformMover::MoveTo(bool hidden, Callback onFinish) {
    // The callback of a repeated request is dropped here.
    if (std::exchange(hide, hidden) == hidden) {
        return;
    }
    runningMove.Stop();
    // Read before the target is switched on, which could change the answer if the target is the
    // mover's own object.
    const bool canMove = Object().IsActive();
    target->SetActive(true);
    if (canMove) {
        runningMove = StartRoutine(move(std::move(onFinish)));
    }
}

void TransformMover::JumpTo(bool hidden) {
    hide = hidden;
    target->SetActive(!hidden);
    target->SetLocalPosition(hidden ? hidePosition : showPosition);
}

Routine TransformMover::move(Callback onFinish) {
    const Vec3 from = hide ? showPosition : hidePosition;
    const Vec3 to = hide ? hidePosition : showPosition;
    const Curve& curve = hide ? hideCurve : showCurve;
    co_await Over(hide ? hideTime : showTime,
                  [&](float t) { target->SetLocalPosition(Lerp(from, to, curve(t))); });

    // The curve need not end at exactly 1, so the end position is set outright.
    target->SetLocalPosition(to);
    if (hide) {
        target->SetActive(false);
    }
    if (onFinish) {
        onFinish();
    }
}

}  // namespace rebloom
