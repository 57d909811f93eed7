#pragma once

#include <cstdint>

#include "engine/data/fields.h"

namespace rebloom {

/// One of the layers named in layers.json; in JSON its name.
struct Layer {
    static constexpr int limit = 32;

    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers; in JSON a list of names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    constexpr bool Contains(Layer layer) const { return bits & Of(layer).bits; }
    constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

DECLARE_CODEC(Layer);
DECLARE_CODEC(LayerMask);

}  // namespace rebloom
