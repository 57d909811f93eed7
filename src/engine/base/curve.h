#pragma once

#include <vector>

#include "engine/base/color.h"

namespace rebloom {

enum class WrapMode { clamp, loop, pingPong };

/// A cubic through its keys, which are in order of time. Without keys it is 0 everywhere.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    std::vector<Key> keys;
    WrapMode wrap = WrapMode::clamp;

    static Curve Constant(float value);
    /// From `from` at time 0 to `to` at time 1.
    static Curve Linear(float from = 0.0f, float to = 1.0f);
    static Curve EaseInOut(float from = 0.0f, float to = 1.0f);

    float operator()(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// Gives the key tangents that run through its neighbours without overshooting them.
    void Smooth(size_t index);
    /// Gives the key tangents that point straight at its neighbours.
    void Straighten(size_t index);
};

/// Colours blended evenly between their keys. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };

    std::vector<Key> keys;

    Color operator()(float time) const;
};

}  // namespace rebloom
