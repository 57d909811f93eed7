#include "engine/render/draw_list.h"

namespace rebloom {

void IndexList::Clear() {
    indices.clear();
    batches.clear();
}

void DrawList::AddQuad(DrawStyle style, const std::array<DrawVertex, 4>& corners) {
    AddPolygon(style, corners);
}

void DrawList::AddTriangles(DrawStyle style, std::span<const DrawVertex> corners,
                            std::span<const uint32_t> triangles) {
    const uint32_t first = Append(corners);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Add(style, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
}

void DrawList::AddPolygon(DrawStyle style, std::span<const DrawVertex> corners) {
    const uint32_t first = Append(corners);
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        Add(style, first, first + corner - 1, first + corner);
    }
}

void DrawList::Clear() {
    IndexList::Clear();
    vertices.clear();
}

uint32_t DrawList::Append(std::span<const DrawVertex> corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    return first;
}

}  // namespace rebloom
