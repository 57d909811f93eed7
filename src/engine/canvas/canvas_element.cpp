/*
 * Finds the box an element belongs to, and folds the effects of groups, grey-outs and clips into
 * the state handed down a branch. Effects combine with those from above and do not replace them.
 */
#include "engine/canvas/canvas_element.h"

#include "engine/canvas/rect_transform.h"

namespace rebloom {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(GreyOut);
REGISTER_COMPONENT(Clip);

RectTransform& CanvasElement::Box() const {
    RectTransform* box = Object().FindInParents<RectTransform>();
    if (!box) {
        Panic(fmt::format("\"{}\" has no RectTransform on or above it", Object().name));
    }
    return *box;
}

void Inherited::ClipTo(const Rect& pixels) {
    // Without a clip from the start of the walk there is none to narrow, so Clip does nothing
    // there.
    if (clip) {
        clip = clip->Intersection(pixels);
    }
}

void CanvasGroup::Pass(Inherited& inherited) const {
    inherited.alpha *= Clamp01(alpha);
    inherited.isInteractable &= interactable;
    inherited.takesPointer &= blocksPointer;
}

void GreyOut::Pass(Inherited& inherited) const {
    inherited.grey = std::max(inherited.grey, Clamp01(effectFactor));
}

void Clip::Pass(Inherited& inherited) const {
    inherited.ClipTo(Box().ScreenRect());
}

}  // namespace rebloom
