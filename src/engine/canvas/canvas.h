#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

enum class CanvasSpace {
    /// Covers the screen. Its world positions are pixels, so nothing above it may be moved.
    screen,
    /// Covers the screen from a plane in front of the main camera, so that it has world positions.
    camera,
    /// Stands in the world, with the size of its box and the scale of its object.
    world,
};
ENUM_NAMES(CanvasSpace, screen, camera, world)

/// The root of a piece of interface, which is drawn in hierarchy order; it needs a box. Only screen
/// canvases take the pointer. Inside another canvas it has no effect until `overrideSorting` lifts
/// its branch out to its own `sortingOrder`.
class Canvas : public CanvasElement {
public:
    CanvasSpace space = CanvasSpace::screen;
    /// Higher is in front.
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// The canvas is scaled to be at least this many units wide and high; its object's local scale
    /// is then the pixels in a unit.
    Vec2 referenceSize{1080.0f, 1920.0f};
    float planeDistance = 10.0f;
    /// In the world: drawn over the models.
    bool onTop = false;

    FIELDS(space, sortingOrder, overrideSorting, referenceSize, planeDistance, onTop)

    /// The outermost canvas above it, or itself.
    const Canvas& Root() const { return outer ? outer->Root() : *this; }
    bool IsDrawnApart() const { return !outer || overrideSorting; }
    /// Follows the screen and the camera.
    void Fit();

    void Pass(Inherited& inherited) const override { inherited.isLiftedOut = IsDrawnApart(); }
    void Check(Problems& problems) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Canvas> outer;
};

}  // namespace rebloom
