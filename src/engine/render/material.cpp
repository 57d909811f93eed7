/*
 * Sets material values by their shader names and layers one set of values over another.
 */
#include "engine/render/material.h"

#include "engine/base/log.h"
#include "engine/render/picture.h"

namespace rebloom {
namespace {

template <class Property, class Value>
void SetIfNamed(std::string_view name, std::string_view ownName, Property& property, Value value) {
    // One name is accepted for each kind of value, so a known name with the wrong kind of value is
    // logged too, and changes nothing.
    if (name == ownName) {
        property = value;
    } else {
        LogError("Materials have no property \"{}\" of that kind", name);
    }
}

}  // namespace

REGISTER_ASSET(Material);

void MaterialProperties::SetColor(std::string_view name, Color value) {
    if (name == "_ColorDim") {
        colorDim = value;
    } else {
        SetIfNamed(name, "_Color", color, value);
    }
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    SetIfNamed(name, "_TexScale_1", textureSize, value);
}

void MaterialProperties::SetTexture(std::string_view name, Picture* value) {
    SetIfNamed(name, "_MainTex", texture, value);
}

// What counts is whether a value is set, not what it is: a `textureSize` of 0 still hides the one
// below. A null texture counts as unset and can't hide another.
MaterialProperties MaterialProperties::Over(const MaterialProperties& below) const {
    return {color ? color : below.color, colorDim ? colorDim : below.colorDim,
            texture ? texture : below.texture, textureSize ? textureSize : below.textureSize,
            tilingAndOffset ? tilingAndOffset : below.tilingAndOffset};
}

}  // namespace rebloom
