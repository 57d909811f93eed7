#pragma once

#include "engine/base/math.h"

namespace rebloom {

/// An upright rectangle, from its bottom left corner to its top right.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    /// Smaller by a margin: left, top, right, bottom.
    Rect Inset(Vec4 margin) const {
        return {min + Vec2(margin.x, margin.w), max - Vec2(margin.z, margin.y)};
    }
    /// A rectangle of that size inside or around this one; (0, 0) aligns their bottom left corners.
    Rect Aligned(Vec2 size, Vec2 alignment) const {
        const Vec2 corner = At(alignment) - size * alignment;
        return {corner, corner + size};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace rebloom
