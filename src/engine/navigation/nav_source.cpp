/*
 * Breaks a collider shape into triangles for the tile baker to voxelize. Each shape is first built
 * around its own origin, then one shared pass rotates its corners and moves them into world space.
 * Boxes and prisms come out closed, while a mesh contributes its triangles as they are.
 */
#include "engine/navigation/nav_source.h"

#include "engine/render/mesh.h"

namespace rebloom {
namespace {

using Triangles = std::vector<NavSource::Triangle>;

constexpr int roundSides = 8;

void AddQuad(Triangles& triangles, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    triangles.push_back({a, b, c});
    triangles.push_back({a, c, d});
}

// The extents reach from the centre to a face, so the box spans twice their length. For `normal`
// 0, `out` lies along x, `u` along y and `v` along z; the sums need the other components to be
// zero.
void AddBox(Triangles& triangles, Vec3 extents) {
    for (int normal = 0; normal < 3; ++normal) {
        Vec3 out, u, v;
        out[normal] = extents[normal];
        u[(normal + 1) % 3] = extents[(normal + 1) % 3];
        v[(normal + 2) % 3] = extents[(normal + 2) % 3];
        // Both faces use one corner order, so the face at `-out` is wound inwards. The baker
        // ignores winding, as it takes the absolute value of the normal's y.
        for (const Vec3& face : {out, -out}) {
            AddQuad(triangles, face - u - v, face + u - v, face + u + v, face - u + v);
        }
    }
}

/// A sphere or capsule blocks as the prism around it: nobody squeezes under its curve.
void AddPrism(Triangles& triangles, Vec3 extents) {
    const Vec3 top = axis::up * extents.y;
    const auto rim = [&](int corner) {
        return Yaw(360.0f * corner / roundSides) * axis::forward * extents.x;
    };
    for (int side = 0; side < roundSides; ++side) {
        const Vec3 a = rim(side);
        const Vec3 b = rim(side + 1);
        AddQuad(triangles, a - top, b - top, b + top, a + top);
        triangles.push_back({top, a + top, b + top});
        triangles.push_back({-top, b - top, a - top});
    }
}

void AddMesh(Triangles& triangles, const Mesh& mesh, Vec3 scale) {
    const auto at = [&](uint32_t vertex) { return mesh.vertices[vertex].position * scale; };
    for (const Mesh::Section& section : mesh.sections) {
        for (const auto& [corners, plane] : section) {
            triangles.push_back({at(corners[0]), at(corners[1]), at(corners[2])});
        }
    }
}

}  // namespace

void NavSource::Triangulate(Triangles& triangles) const {
    triangles.clear();
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            AddBox(triangles, shape.extents);
            break;
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule:
            AddPrism(triangles, shape.extents);
            break;
        case ColliderShape::Kind::Mesh:
            AddMesh(triangles, *shape.mesh, shape.extents);
            break;
    }
    // For a mesh the extents were its scale and are already applied, so scaling comes before
    // rotation.
    for (Triangle& triangle : triangles) {
        for (Vec3& corner : triangle) {
            corner = shape.center + shape.rotation * corner;
        }
    }
}

}  // namespace rebloom
