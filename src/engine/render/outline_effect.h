#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class DrawList;
class View;

/// Which parts of an object show its outline.
enum class OutlineMode { whole, visibleParts, hiddenParts };
ENUM_NAMES(OutlineMode, whole, visibleParts, hiddenParts)

/// Draws a line round all that is visible on its object and below it.
class OutlineEffect : public Component {
public:
    OutlineMode mode = OutlineMode::whole;
    Color color;
    /// In thousandths of the screen's height.
    float width = 3.0f;

    FIELDS(mode, color, width)

    /// Adds the object's shape to `mask`, and to `line` a stroke along its contours, of which only
    /// what lies outside the mask is to be drawn.
    void Paint(const View& view, DrawList& mask, DrawList& line) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rebloom
