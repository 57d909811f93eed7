#pragma once

#include "engine/data/fields.h"

namespace rebloom {

/// A part of a box, in shares of its size: a point, or along an axis a span. In JSON a name
/// ("topLeft", "fill"), [x, y] or [left, bottom, right, top].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Middle() const { return (min + max) * 0.5f; }

    bool operator==(const Anchor&) const = default;
};
DECLARE_CODEC(Anchor);

}  // namespace rebloom
