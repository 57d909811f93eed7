#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace rebloom {

struct PaintTarget {
    const View& view;
    /// In world units. Drawn after the models and hidden behind them, unless on top.
    DrawList& world;
    /// In pixels from the bottom left. Drawn last, over the vignette.
    DrawList& screen;
};

/// Whatever draws triangles of its own making, such as particles and the interface.
class Painter {
public:
    virtual ~Painter() = default;

    /// Called once for each frame that is drawn, and never without a renderer: it must change
    /// nothing that the game can read.
    virtual void Paint(const PaintTarget& target) = 0;
};

}  // namespace rebloom
