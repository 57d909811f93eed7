#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider_shape.h"

namespace rebloom {

/// One collider as a navigation build sees it.
struct NavSource {
    using Triangle = std::array<Vec3, 3>;

    ColliderShape shape;
    /// Whether its top may be walked on where it is level enough.
    bool isWalkable = true;

    /// Replaces `triangles` by the shape's surface in world space.
    void Triangulate(std::vector<Triangle>& triangles) const;

    bool operator==(const NavSource&) const = default;
};

}  // namespace rebloom
