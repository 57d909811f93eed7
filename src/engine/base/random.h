#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

namespace rebloom {

/// A seeded stream of chance that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint32_t Next();
    /// Uniform in 0..1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but without `end`; `min` when that range is empty.
    int Range(int min, int end);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

private:
    uint64_t state;
};

}  // namespace rebloom
