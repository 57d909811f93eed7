/*
 * Every draw comes from `Next`, which moves the single 64-bit state on by one step. Results
 * therefore depend on the seed and on how many draws came before, so adding or reordering draws
 * changes all later ones.
 */
#include "engine/base/random.h"

namespace rebloom {

uint32_t Random::Next() {
    // SplitMix64: every seed is a good one, also neighbouring ones.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int end) {
    if (end <= min) {
        return min;
    }
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    // Scales 32 random bits to the count without a division: 0x80000000 with a count of 6 gives 3.
    return static_cast<int>(min + static_cast<int64_t>(Next() * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * pi);
    // The root spreads points evenly over the area; without it they would crowd at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace rebloom
