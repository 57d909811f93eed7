/*
 * Evaluates curves and gradients by finding the first key after the given time and blending it
 * with the one before. Curves wrap the time first and blend by a cubic with the tangents of both
 * keys, while gradients blend in a straight line. Both hold their end values outside the keys, and
 * both need the keys sorted by time for the binary search.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace rebloom {
namespace {

// Keys at the same time count as level, which avoids a division by 0.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    // The caller picks `to` as a key strictly later than `time`, so `span` is above 0.
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // An ease between the values, plus a term for the tangents that vanishes at both keys. From 0
    // to 1 with both slopes 1, a quarter of the way gives 0.156 + 0.094 = 0.25, a straight line.
    return LerpUnclamped(from.value, to.value, t * t * (3.0f - 2.0f * t)) +
           span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0.0f, value}}};
}

Curve Curve::Linear(float from, float to) {
    const float slope = to - from;
    return {{{0.0f, from, slope, slope}, {1.0f, to, slope, slope}}};
}

Curve Curve::EaseInOut(float from, float to) {
    // The tangents stay 0, so the curve is level at both ends.
    return {{{0.0f, from}, {1.0f, to}}};
}

float Curve::operator()(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    const float start = keys.front().time;
    const float span = keys.back().time - start;
    if (wrap == WrapMode::loop) {
        time = start + Repeat(time - start, span);
    } else if (wrap == WrapMode::pingPong) {
        time = start + PingPong(time - start, span);
    }

    // Where keys share a time, the last of them counts from that time on, which makes a jump
    // possible.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    return next == keys.end() ? keys.back().value : Hermite(next[-1], *next, time);
}

void Curve::Smooth(size_t index) {
    // Leaves the slopes to both neighbours in the tangents, and the mean below is made from them.
    // Slopes of 1 and 3 give 1.5.
    Straighten(index);
    Key& key = keys[index];
    // The harmonic mean of the two slopes is flat at a peak and never overshoots.
    const float product = key.inTangent * key.outTangent;
    const float slope = product > 0.0f ? 2.0f * product / (key.inTangent + key.outTangent) : 0.0f;
    key.inTangent = key.outTangent = slope;
}

void Curve::Straighten(size_t index) {
    Key& key = keys[index];
    const bool hasBefore = index > 0;
    const bool hasAfter = index + 1 < keys.size();
    const float before = hasBefore ? Slope(keys[index - 1], key) : 0.0f;
    const float after = hasAfter ? Slope(key, keys[index + 1]) : 0.0f;
    // A key at either end uses its one slope for both tangents. Tangents are stored, so they have
    // to be set again after a key or its neighbour moves.
    key.inTangent = hasBefore ? before : after;
    key.outTangent = hasAfter ? after : before;
}

Color Gradient::operator()(float time) const {
    if (keys.empty()) {
        return colors::white;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().color;
    }
    if (next == keys.end()) {
        return keys.back().color;
    }
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace rebloom
