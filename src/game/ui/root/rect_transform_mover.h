#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/calls.h"

namespace rebloom {

/// Slides a box between its shown and its hidden layout, in unscaled time.
class RectTransformMover : public Component {
public:
    /// None moves its own object.
    Ref<RectTransform> target;
    /// The state that it is in or moving to.
    bool isHidden = false;
    /// None takes the target's authored layout.
    std::optional<RectTransformData> showPositionData;
    /// None takes the shown layout, moved by `hideOffset` and scaled by `hideScale`.
    std::optional<RectTransformData> hidePositionData;
    Vec2 hideOffset{0.0f};
    float hideScale = 1.0f;
    /// For a hidden layout that is still in sight, such as a lowered tab's. Any other target is
    /// neither drawn nor touched once it rests there.
    bool visibleWhenHidden = false;
    Curve showCurve = Curve::EaseInOut();
    Curve hideCurve = Curve::EaseInOut();
    float showTime = 0.25f;
    float hideTime = 0.25f;
    Calls onShowStart;
    Calls onHideStart;
    Calls onShowEnd;
    Calls onHideEnd;

    FIELDS(target, isHidden, showPositionData, hidePositionData, hideOffset, hideScale,
           visibleWhenHidden, showCurve, hideCurve, showTime, hideTime, onShowStart, onHideStart,
           onShowEnd, onHideEnd)

    bool isMoving = false;

    /// Each does nothing in the state that it leads to. A slide starts from the opposite layout,
    /// two frames later; the immediate ones leave a running slide alone.
    void Show();
    void Hide();
    void ShowImmediate(bool invokeEvents);
    void HideImmediate(bool invokeEvents);

    /// Puts the target that far through the slide into view, 0..1.
    void Sample(float t);

    RectTransform& Target();
    RectTransformData HiddenLayout(RectTransformData shown) const;

private:
    void Awake() override { ResolveLayouts(); }

    void ResolveLayouts();
    void SlideTo(bool hidden);
    void JumpTo(bool hidden, bool invokeEvents);
    void RestAt(bool hidden);
    Routine slide(bool hidden);

    RoutineHandle runningSlide;
    bool isResolved = false;
};

}  // namespace rebloom
