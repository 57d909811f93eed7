#pragma once

#include <optional>
#include <span>

#include "engine/render/modeling/solid.h"
#include "engine/render/shadow_caster.h"

namespace rebloom {

class Material;

/// A placed solid with its looks. What is unset is left to the groups round it.
struct Piece {
    Solid solid;
    std::optional<Color> color;
    std::optional<Color> topColor;
    std::optional<bool> faceted;
    Material* material = nullptr;
    float brightness = 1.0f;
};

struct Assembly {
    std::vector<Piece> pieces;
    std::vector<ShadowCaster> shadows;
};

/// Forms, colours, copies and places the shapes. The same shapes always give the same result.
Assembly Assemble(std::span<const Shape> shapes);

}  // namespace rebloom
