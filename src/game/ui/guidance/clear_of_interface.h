#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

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
    void LateUpdate() override;
    /// The label's box on the screen, in pixels.
    Rect PlacedBox() const;

    Ref<OffScreenIndicators> indicators;
    float shown = 1.0f;
};

}  // namespace rebloom
