/*
 * Collects vertices and the triangles that index them, for a renderer to draw batch by batch.
 */
#include "engine/render/draw_list.h"

namespace rebloom {

void IndexList::Clear() {
    indices.clear();
    batches.clear();
}

void DrawList::AddQuad(DrawStyle style, const std::array<DrawVertex, 4>& corners) {
    AddPolygon(style, corners);
}

void DrawList::AddPolygon(DrawStyle style, std::span<const DrawVertex> corners) {
    const uint32_t first = Append(corners);
    // Makes a fan round the first corner: four corners appended at index 8 give 8, 9, 10 and 8,
    // 10, 11. Fewer than three corners give no triangle.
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
