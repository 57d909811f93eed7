/*
 * Scrolls content by changing its anchored y, with a glide after a flick. Drag events only add up
 * distance, and `LateUpdate` applies it once a frame and derives the speed from it. `ScrollBy` is
 * the one place that moves the content, and it keeps it in range.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/rect_transform.h"

namespace rebloom {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float unitsPerNotch = 160.0f;
constexpr float glideDrag = 4.0f;  // per second
constexpr float restingSpeed = 5.0f;
/// How much of a frame's own speed goes into the speed that a flick leaves behind.
constexpr float flickResponse = 0.4f;

}  // namespace

void ScrollView::Reveal(const RectTransform& box) {
    const Rect window = Box().ScreenRect();
    const Rect wanted = box.ScreenRect();
    // With a window from 100 to 500 and a box from 60 to 140, the content must rise 40 pixels. If
    // the box sticks out at both ends, the two amounts offset each other.
    const float below = std::max(window.min.y - wanted.min.y, 0.0f);
    const float above = std::max(wanted.max.y - window.max.y, 0.0f);
    speed = 0.0f;
    ScrollBy((below - above) / PixelsPerUnit());
}

void ScrollView::Pass(Inherited& inherited) const {
    inherited.ClipTo(Box().ScreenRect());
}

void ScrollView::Check(Problems& problems) const {
    problems.Require(content != nullptr, "content", "is missing");
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    isDragged = true;
    // Starting from here drops the distance covered before the drag began, so the content doesn't
    // jump.
    lastPointerY = pointer.position.y;
    speed = 0.0f;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    draggedThisFrame += (pointer.position.y - lastPointerY) / PixelsPerUnit();
    lastPointerY = pointer.position.y;
}

void ScrollView::OnWheel(float notches) {
    speed = 0.0f;
    ScrollBy(-notches * unitsPerNotch);
}

void ScrollView::LateUpdate() {
    const float seconds = GetTime().unscaledDelta;
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    // With no time passed there is no speed to compute, and the code below still applies the drag.
    if (isDragged && seconds > 0.0f) {
        // From rest, 20 units in 0.02 seconds is 1000 per second, of which 400 is kept. Holding
        // still lowers it by 0.4 each frame, so a pause before letting go weakens the flick.
        speed = Lerp(speed, dragged / seconds, flickResponse);
        ScrollBy(dragged);
        return;
    }
    speed = std::abs(speed) > restingSpeed ? speed * std::exp(-glideDrag * seconds) : 0.0f;
    // Runs even at rest, which brings the content back into range if it shrank or was moved.
    ScrollBy(dragged + speed * seconds);
}

void ScrollView::ScrollBy(float distance) {
    // Content of 1000 in a box of 400 scrolls from 0 to 600; shorter content stays at 0.
    const float range = std::max(content->Size().y - Box().Size().y, 0.0f);
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition({position.x, std::clamp(position.y + distance, 0.0f, range)});
}

float ScrollView::PixelsPerUnit() const {
    constexpr float tiny = 1e-3f;
    // Callers divide by this, so an object scaled down to nothing must not give zero.
    return std::max(Object().WorldScale().y, tiny);
}

}  // namespace rebloom
