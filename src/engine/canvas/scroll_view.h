#pragma once

#include "engine/canvas/pointer_handler.h"

namespace rebloom {

/// Shows a tall `content` through its own box and scrolls it by drag and wheel, in unscaled time.
/// The content hangs from the top, and its anchored y is the distance scrolled, which anyone may
/// set.
class ScrollView : public PointerHandler {
public:
    Ref<RectTransform> content;

    FIELDS(content)

    /// Scrolls as little as brings a box of the content into view.
    void Reveal(const RectTransform& box);

    void Pass(Inherited& inherited) const override;
    void Check(Problems& problems) const override;

private:
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { isDragged = false; }
    void OnWheel(float notches) override;
    void OnDisable() override { speed = 0.0f; }
    void LateUpdate() override;

    void ScrollBy(float distance);
    float PixelsPerUnit() const;

    bool isDragged = false;
    float lastPointerY = 0.0f;
    float draggedThisFrame = 0.0f;
    float speed = 0.0f;
};

}  // namespace rebloom
