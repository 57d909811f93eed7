#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/render/modeling/outline.h"
#include "engine/render/shadow_caster.h"

namespace rebloom {

class Material;
class Model;

/// Colours to exchange; in JSON `{"wall": "brick"}`.
struct ColorSwaps {
    std::vector<std::pair<Color, Color>> swaps;

    Color operator()(Color color) const;
};

DECLARE_CODEC(ColorSwaps);

/// One entry of a model: a form, where its copies go, and how they look. docs/models.md explains
/// the fields.
struct Shape {
    std::optional<Vec3> box, prism;
    std::optional<Vec2> cylinder, cone, torus, plane;
    std::optional<float> sphere, dome, disc;
    Outline2D lathe, extrude, slab;
    std::vector<Vec3> tube;
    std::vector<Shape> group;
    Model* model = nullptr;

    int sides = 10;
    int smooth = 0;
    float bevel = 0.0f;
    float taper = 1.0f;
    float depth = 0.0f;
    float radius = 0.1f;
    float feather = 0.0f;
    std::vector<Outline2D> holes;

    Vec3 scale{1.0f};
    Vec3 turn{0.0f};
    Vec3 at{0.0f};
    std::optional<Vec3> on;
    int repeat = 1;
    Vec3 step{0.0f};
    Vec3 stepTurn{0.0f};
    std::vector<Vec3> places;
    int scatter = 0;
    Vec2 within{0.0f};
    int around = 1;
    std::string mirror;

    std::optional<Color> color, topColor;
    ColorSwaps recolor;
    float vary = 0.0f;
    float rough = 0.0f;
    int seed = 0;
    std::optional<bool> faceted;
    Material* material = nullptr;
    std::optional<Footprint> shadow;

    FIELDS(box, prism, cylinder, cone, torus, plane, sphere, dome, disc, lathe, extrude, slab, tube,
           group, model, sides, smooth, bevel, taper, depth, radius, feather, holes, scale, turn,
           at, on, repeat, step, stepTurn, places, scatter, within, around, mirror, color, topColor,
           recolor, vary, rough, seed, faceted, material, shadow)

    /// Reports what is wrong with it; such a shape is left out of its model.
    void Prepare(Problems& problems);
    bool isSound = false;
};

}  // namespace rebloom
