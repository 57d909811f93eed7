#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

class Brush;

/// Something that a canvas draws in a box.
class Graphic : public CanvasElement {
public:
    Color color;

    FIELDS(color)

    /// `box` and all that is given to the brush are in the object's own space.
    virtual void Paint(Brush& brush, const Rect& box) const = 0;
};

}  // namespace rebloom
