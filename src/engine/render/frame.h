#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/outline_effect.h"
#include "engine/render/surface_list.h"

namespace rebloom {

struct Stage;

/// One picture of a scene as lists of triangles. Composing it
/// needs no graphics context, and reuses the memory of the frame before.
class Frame {
public:
    struct Outline {
        OutlineMode mode;
        DrawList mask;
        DrawList line;
    };

    void Compose(const Scene& scene);
    /// False when there is nothing to draw but the background and the screen.
    bool HasWorld() const;

    Vec2 size{0.0f};
    Mat4 worldToClip{1.0f};
    Color background;

    SurfaceList surfaces;
    DrawList shadows;
    std::vector<Outline> outlines;
    DrawList world;
    DrawList screen;

private:
    /// A material slot of a renderer in sight. The lowest rank is drawn first.
    struct Item {
        std::pair<const void*, float> rank;
        const MeshRenderer* renderer;
        int slot;
    };

    void Clear();
    void AddModels(const Stage& stage, const View& view, const Sunlight& sun);
    void AddShadows(const Stage& stage, const View& view, const Sunlight& sun);
    void AddOutlines(const Stage& stage, const View& view);

    std::vector<Item> items;
};

}  // namespace rebloom
