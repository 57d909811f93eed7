#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

class Canvas;
class OffScreenIndicators;

/// Fades a label that hangs over the world while it passes under the buttons and counters at the
/// screen's edges, so that no half of it peeks out beside them.
class ClearOfInterface : public CanvasElement {
public:
    /// Of the whole fade, each way.
    float seconds = 0.15f;

    FIELDS(seconds)

    void Pass(Inherited& inherited) const override { inherited.alpha *= shown; }

private:
    void OnEnable() override;
    void LateUpdate() override;
    /// The label's box on the screen, in pixels.
    Rect PlacedBox() const;

    Ref<OffScreenIndicators> indicators;
    /// Looked up when it is enabled, as a canvas finds the one around it.
    Ref<RectTransform> box;
    Ref<const Canvas> canvas;
    float shown = 1.0f;
};

}  // namespace rebloom
