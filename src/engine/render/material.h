#pragma once

#include <optional>
#include <string_view>

#include "engine/content/asset.h"

namespace rebloom {

class Picture;

/// The values of a material that one renderer may override. What is unset shows the value below.
struct MaterialProperties {
    /// "_Color": of the sunny side. In an opaque material its alpha is the vividness of the model's
    /// own colours: 0 turns them to ash.
    std::optional<Color> color;
    /// "_ColorDim": of the shaded side; unless set, `color` in the sun's shade tint.
    std::optional<Color> colorDim;
    /// "_MainTex".
    Picture* texture = nullptr;
    /// "_TexScale_1": lays the texture over the world from above, so many metres to a tile. Unless
    /// set, one tile covers the model's broadest side.
    std::optional<float> textureSize;
    /// "_MainTex_ST": scales the tiles by x and y, then shifts them by z and w.
    std::optional<Vec4> tilingAndOffset;

    FIELDS(color, colorDim, texture, textureSize, tilingAndOffset)

    // The same by shader name. Setting an unknown name logs an error.
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, Picture* value);

    /// These values, with `below` showing through where they are unset.
    MaterialProperties Over(const MaterialProperties& below) const;
};

enum class Blend { opaque, transparent, additive };
ENUM_NAMES(Blend, opaque, transparent, additive)

/// How a surface takes the light. A change shows on everything that uses it.
class Material : public Asset, public MaterialProperties {
public:
    Blend blend = Blend::opaque;
    bool unlit = false;
    /// The strength of its gleam, 0..1.
    float gloss = 0.0f;

    FIELDS_AFTER(MaterialProperties, blend, unlit, gloss)
};

}  // namespace rebloom
