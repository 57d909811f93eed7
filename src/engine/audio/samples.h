#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

inline constexpr int sampleRate = 44'100;

/// Stereo sound: x is the left channel and y the right, full scale at ±1.
using Samples = std::vector<Vec2>;

/// The same in 16 bits, left and right in turn, as a device takes it.
using PackedSamples = std::vector<std::int16_t>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

inline float PeakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const Vec2& sample : samples) {
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    }
    return peak;
}

}  // namespace rebloom
