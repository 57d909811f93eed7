#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

class Graphic;

/// Marks a part of the interface that labels over the world fade beneath (`ClearOfInterface`). It
/// covers its box and all that is drawn under it.
class OffScreenIndicatorObstacle : public CanvasElement {};

/// The parts of the interface marked as obstacles, and where they stand on the screen.
class InterfaceObstacles {
public:
    /// Those under `root`, inactive ones included, with all that they may draw: nothing is added
    /// under them later.
    void Collect(const SceneObject& root);

    /// Whether a box on the screen, in pixels, lies partly under an obstacle that is switched on,
    /// as the obstacles stood when first asked in `frame`.
    bool Covers(const Rect& pixels, int64_t frame, Vec2 screenSize) const;

private:
    struct Obstacle {
        struct Part {
            Ref<Graphic> graphic;
            Ref<RectTransform> box;
        };
        Ref<RectTransform> box;
        std::vector<Part> parts;
    };

    std::vector<Obstacle> obstacles;
    mutable std::vector<Rect> pixelsInFrame;
    mutable int64_t frameOfPixels = -1;
};

}  // namespace rebloom
