#pragma once

#include "engine/data/fields.h"
#include "engine/render/bounds.h"

namespace rebloom {

class DrawList;
class View;
struct Sunlight;

enum class Footprint { round, box };
ENUM_NAMES(Footprint, round, box)

/// A placed box that stands for a thing when its shadow is drawn.
struct ShadowCaster {
    Mat4 placement{1.0f};
    Bounds bounds;
    Footprint footprint = Footprint::round;
    float opacity = 1.0f;

    /// Adds a blob on the ground, drawn out away from the sun and fading to white, if it is in
    /// sight.
    void Paint(const View& view, const Sunlight& sun, DrawList& tints) const;
};

}  // namespace rebloom
