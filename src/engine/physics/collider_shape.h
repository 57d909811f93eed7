#pragma once

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace rebloom {

struct Mesh;

/// A collider's solid as it stands in the world. A plain value, safe to hand to another thread.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Half the size along each own axis; a capsule stands along y. For a mesh, its scale.
    Vec3 extents;
    const Mesh* mesh = nullptr;

    /// False for a shape with no volume or no place, which takes no part in the world.
    bool IsValid() const;
    Bounds WorldBounds() const;
    /// Whether the two differ at most in where they stand and how they are turned.
    bool IsCongruent(const ColliderShape& other) const {
        return kind == other.kind && extents == other.extents && mesh == other.mesh;
    }
    bool operator==(const ColliderShape&) const = default;
};

}  // namespace rebloom
