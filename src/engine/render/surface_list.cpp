/*
 * Turns the triangles of one material slot into projected, lit vertices and sorts their indices
 * into passes. Add drops triangles that face away, shades the corners of the others through
 * Shading, and then drops those that lie wholly beyond one screen edge. The indices point into the
 * one shared vertex buffer, so vertices and passes must be cleared together.
 */
#include "engine/render/surface_list.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/shading.h"
#include "engine/render/view.h"

namespace rebloom {
namespace {

constexpr uint32_t notEmitted = ~0u;
// The first bit above the four that EdgesBeyond uses.
constexpr uint32_t low = 1 << 4;
/// Roads, kerbs and pavements stay below it.
constexpr float groundHeight = 0.22f;

uint32_t EdgesBeyond(const Vec4& clip) {
    return (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 |
           (clip.y > clip.w) << 3;
}

}  // namespace

void SurfaceList::Add(const MeshRenderer& renderer, int slot, const View& view,
                      const Sunlight& sun) {
    const Mesh& mesh = renderer.model->GetMesh();
    const Shading shading(renderer, slot, view, sun);
    if (shading.IsInvisible()) {
        return;
    }

    // Starts afresh for each slot, because the shading differs. Within a slot, triangles that
    // share a corner share its vertex.
    emitted.assign(mesh.vertices.size(), {notEmitted});
    const auto emit = [&](uint32_t corner) {
        if (emitted[corner].index == notEmitted) {
            const auto index = static_cast<uint32_t>(vertices.size());
            vertices.push_back(shading.Shade(mesh.vertices[corner]));
            const bool isLow = shading.HeightOf(mesh.vertices[corner]) < groundHeight;
            emitted[corner] = {index,
                               EdgesBeyond(vertices.back().clipPosition) | (isLow ? low : 0)};
        }
        return emitted[corner];
    };

    const DrawStyle style{shading.GetTexture()};
    IndexList& lowPass = passes[shading.IsOpaque() ? ground : blendedGround];
    IndexList& highPass = passes[shading.IsOpaque() ? standing : blended];
    // With the eye in model space, the mesh's planes can be tested as they are.
    const Vec4 eye(renderer.Object().InverseTransformPoint(view.Position()), 1.0f);
    for (const MeshTriangle& triangle : mesh.sections[slot]) {
        if (glm::dot(triangle.plane, eye) <= 0.0f) {
            continue;
        }
        const Emitted a = emit(triangle.corners[0]);
        const Emitted b = emit(triangle.corners[1]);
        const Emitted c = emit(triangle.corners[2]);
        // Only a bit common to all three corners counts. Corners beyond left, left and right share
        // none, so the triangle stays, as it may cross the screen; likewise one high corner makes
        // it standing.
        const uint32_t shared = a.flags & b.flags & c.flags;
        if ((shared & ~low) == 0) {
            (shared == low ? lowPass : highPass).Add(style, a.index, b.index, c.index);
        }
    }
}

void SurfaceList::Clear() {
    vertices.clear();
    std::ranges::for_each(passes, &IndexList::Clear);
}

}  // namespace rebloom
