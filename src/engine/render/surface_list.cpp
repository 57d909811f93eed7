#include "engine/render/surface_list.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/shading.h"
#include "engine/render/view.h"

namespace rebloom {
namespace {

constexpr uint32_t notEmitted = ~0u;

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

    emitted.assign(mesh.vertices.size(), {notEmitted});
    const auto emit = [&](uint32_t corner) {
        if (emitted[corner].index == notEmitted) {
            const auto index = static_cast<uint32_t>(vertices.size());
            vertices.push_back(shading.Shade(mesh.vertices[corner]));
            emitted[corner] = {index, EdgesBeyond(vertices.back().clipPosition)};
        }
        return emitted[corner];
    };

    const size_t firstIndex = indices.size();
    const Vec4 eye(renderer.Object().InverseTransformPoint(view.Position()), 1.0f);
    for (const MeshTriangle& triangle : mesh.sections[slot]) {
        if (glm::dot(triangle.plane, eye) <= 0.0f) {
            continue;
        }
        const Emitted a = emit(triangle.corners[0]);
        const Emitted b = emit(triangle.corners[1]);
        const Emitted c = emit(triangle.corners[2]);
        if ((a.beyond & b.beyond & c.beyond) == 0) {
            indices.push_back(a.index);
            indices.push_back(b.index);
            indices.push_back(c.index);
        }
    }
    CloseBatch({shading.GetTexture()}, firstIndex);
}

void SurfaceList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void SurfaceList::CloseBatch(DrawStyle style, size_t firstIndex) {
    if (indices.size() == firstIndex) {
        return;
    }
    if (batches.empty() || batches.back().style != style) {
        batches.push_back({style, static_cast<uint32_t>(firstIndex)});
    }
    batches.back().indexCount += indices.size() - firstIndex;
}

}  // namespace rebloom
