#include "engine/render/draw_list.h"

namespace rebloom {

void DrawList::AddQuad(DrawStyle style, const std::array<DrawVertex, 4>& corners) {
    AddPolygon(style, corners);
}

void DrawList::AddTriangles(DrawStyle style, std::span<const DrawVertex> corners,
                            std::span<const uint32_t> triangles) {
    const uint32_t first = Append(style, corners, triangles.size());
    for (const uint32_t index : triangles) {
        indices.push_back(first + index);
    }
}

void DrawList::AddPolygon(DrawStyle style, std::span<const DrawVertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    const uint32_t first = Append(style, corners, 3 * (corners.size() - 2));
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

uint32_t DrawList::Append(DrawStyle style, std::span<const DrawVertex> corners, size_t indexCount) {
    if (batches.empty() || batches.back().style != style) {
        batches.push_back({style, static_cast<uint32_t>(indices.size())});
    }
    batches.back().indexCount += indexCount;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    return first;
}

}  // namespace rebloom
