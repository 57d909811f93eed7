/*
 * Moves a rect between a shown and a hidden layout. Every entry point first resolves both layouts;
 * after that `SlideTo` animates through a routine, `JumpTo` places the target directly, and
 * `Sample` poses it without changing the state. `isHidden` holds the goal rather than the
 * position, so it flips when a slide begins.
 */
#include "game/ui/root/rect_transform_mover.h"

namespace rebloom {

REGISTER_COMPONENT(RectTransformMover);
REGISTER_OPERATION(RectTransformMover, Show);
REGISTER_OPERATION(RectTransformMover, Hide);

void RectTransformMover::Show() {
    SlideTo(false);
}

void RectTransformMover::Hide() {
    SlideTo(true);
}

void RectTransformMover::ShowImmediate(bool invokeEvents) {
    JumpTo(false, invokeEvents);
}

void RectTransformMover::HideImmediate(bool invokeEvents) {
    JumpTo(true, invokeEvents);
}

void RectTransformMover::Sample(float t) {
    ResolveLayouts();
    Target().SetData(
        RectTransformData::Lerp(*hidePositionData, *showPositionData, showCurve(Clamp01(t))));
    // Concealed only at the very start of the way, so the smallest step into view already draws
    // it.
    Target().isConcealed = t <= 0.0f && !visibleWhenHidden;
}

RectTransform& RectTransformMover::Target() {
    if (!target) {
        target = GetComponent<RectTransform>();
    }
    return *target;
}

RectTransformData RectTransformMover::HiddenLayout(RectTransformData shown) const {
    // With an offset of -200 and a scale of 0.5, a box at 10 with scale 1 hides at -190 with scale
    // 0.5. An explicit hidden layout overrides both.
    shown.anchoredPosition += hideOffset;
    shown.localScale *= hideScale;
    return hidePositionData.value_or(shown);
}

// A mover may be told to show before its object has ever been active, so waking is not enough.
void RectTransformMover::ResolveLayouts() {
    if (std::exchange(isResolved, true)) {
        return;
    }
    // The authored layout must be read before `RestAt` below can overwrite it with the hidden one.
    if (!showPositionData) {
        showPositionData = Target().GetData();
    }
    hidePositionData = HiddenLayout(*showPositionData);
    RestAt(isHidden);
}

void RectTransformMover::SlideTo(bool hidden) {
    ResolveLayouts();
    if (std::exchange(isHidden, hidden) == hidden) {
        return;
    }
    Invoke(hidden ? onHideStart : onShowStart);
    isMoving = true;
    // Two slides at once would both write the target, so the old one stops first, without its end
    // event.
    runningSlide.Stop();
    runningSlide = StartRoutine(slide(hidden));
}

void RectTransformMover::JumpTo(bool hidden, bool invokeEvents) {
    ResolveLayouts();
    if (isHidden == hidden) {
        return;
    }
    if (invokeEvents) {
        Invoke(hidden ? onHideStart : onShowStart);
    }
    RestAt(hidden);
    isHidden = hidden;
    if (invokeEvents) {
        Invoke(hidden ? onHideEnd : onShowEnd);
    }
}

void RectTransformMover::RestAt(bool hidden) {
    Target().SetData(hidden ? *hidePositionData : *showPositionData);
    Target().isConcealed = hidden && !visibleWhenHidden;
}

Routine RectTransformMover::slide(bool hidden) {
    const RectTransformData& from = hidden ? *showPositionData : *hidePositionData;
    const RectTransformData& to = hidden ? *hidePositionData : *showPositionData;
    const Curve& curve = hidden ? hideCurve : showCurve;
    const auto place = [&](float t) {
        // Cleared on each step, because a target that rested hidden would otherwise slide in
        // unseen.
        Target().isConcealed = false;
        Target().SetData(RectTransformData::Lerp(from, to, curve(t)));
    };

    co_await Frames(2);
    co_await Over(hidden ? hideTime : showTime, place, Clock::Unscaled);
    // Lands exactly on the layout, even if the curve does not end on 1, and conceals a hidden
    // target.
    RestAt(hidden);
    // Cleared before the end event, so that a handler which starts a new slide keeps its flag.
    isMoving = false;
    Invoke(hidden ? onHideEnd : onShowEnd);
}

}  // namespace rebloom
