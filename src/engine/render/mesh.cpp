/*
 * Lists a mesh's corners across its sections and looks up colours by the same count of triangles.
 */
#include "engine/render/mesh.h"

namespace rebloom {

std::vector<uint32_t> Mesh::Indices() const {
    std::vector<uint32_t> indices;
    for (const Section& section : sections) {
        for (const MeshTriangle& triangle : section) {
            indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
        }
    }
    return indices;
}

Color Mesh::ColorAt(size_t triangle, Vec3 weights) const {
    for (const Section& section : sections) {
        if (triangle < section.size()) {
            const auto [a, b, c] = section[triangle].corners;
            return vertices[a].color * weights.x + vertices[b].color * weights.y +
                   vertices[c].color * weights.z;
        }
        // Turns the count into one within the next section: with sections of 10 and 5 triangles,
        // number 12 is number 2 of the second. Past the last section the result is clear.
        triangle -= section.size();
    }
    return colors::clear;
}

}  // namespace rebloom
