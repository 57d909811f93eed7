#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace rebloom {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    /// Multiplied by its alpha, so that a fading rim fades in every channel.
    Color color;
};

struct MeshTriangle {
    /// Clockwise, seen from outside.
    std::array<uint32_t, 3> corners;
    /// The outward normal, and the offset that makes its product with a point of the triangle 0.
    Vec4 plane;
};

/// Triangles in memory, for drawing and for colliders.
struct Mesh {
    /// The triangles of one material slot.
    using Section = std::vector<MeshTriangle>;

    std::vector<MeshVertex> vertices;
    std::vector<Section> sections;
    Bounds bounds;

    /// The corners of all sections' triangles, three by three.
    std::vector<uint32_t> Indices() const;
    /// The vertex colours of a triangle, counted as in `Indices`, blended by its corners' weights.
    Color ColorAt(size_t triangle, Vec3 weights) const;
};

}  // namespace rebloom
