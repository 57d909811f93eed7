#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace rebloom {

class Texture;

struct DrawVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    /// Multiplies the texture.
    Color color;
    /// 0 keeps the colours, 1 draws in greys.
    float grey = 0.0f;
    /// 0 covers what lies behind, 1 adds to it like light.
    float glow = 0.0f;
};

/// Triangles that follow each other in one style cost one draw call.
struct DrawStyle {
    /// None draws the plain vertex colours. Must live until the frame is drawn.
    const Texture* texture = nullptr;
    /// In the world: drawn over the models, where it would else be hidden behind them.
    bool onTop = false;

    bool operator==(const DrawStyle&) const = default;
};

/// Triangles as indices of vertices, in runs of one style.
class IndexList {
public:
    struct Batch {
        DrawStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Add(DrawStyle style, uint32_t a, uint32_t b, uint32_t c) {
        if (batches.empty() || batches.back().style != style) {
            batches.push_back({style, static_cast<uint32_t>(indices.size())});
        }
        batches.back().indexCount += 3;
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    void Clear();

    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// Unlit, two-sided, blended triangles, drawn in the order in which they were added.
class DrawList : public IndexList {
public:
    /// The corners go round the quad, either way.
    void AddQuad(DrawStyle style, const std::array<DrawVertex, 4>& corners);
    /// Fills a convex outline.
    void AddPolygon(DrawStyle style, std::span<const DrawVertex> corners);
    void Clear();

    std::span<const DrawVertex> Vertices() const { return vertices; }

private:
    /// Answers the index of the first corner.
    uint32_t Append(std::span<const DrawVertex> corners);

    std::vector<DrawVertex> vertices;
};

}  // namespace rebloom
