#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

struct Shape;

/// Bare geometry.
struct Solid {
    struct Point {
        Vec3 position;
        float opacity = 1.0f;
        /// How far its colour has blended to the top colour.
        float rise = 0.0f;
    };
    /// Triangles of one plane: indices of points, three by three, clockwise from outside.
    using Face = std::vector<uint32_t>;

    std::vector<Point> points;
    std::vector<Face> faces;
};

/// The form of a shape that is neither a group nor an included model, before it is placed.
Solid SolidOf(const Shape& shape);

}  // namespace rebloom
