#pragma once

#include <cstdint>

namespace rebloom {

/// The engine's clock, in seconds. The game writes only `scale` and `targetFrameRate`.
struct Time {
    /// The length of a physics step, and of a frame on the fixed clock.
    static constexpr float step = 0.02f;
    static constexpr float longestFrame = 0.1f;

    float scale = 1.0f;  // takes effect from the next frame
    int targetFrameRate = 50;
    /// Frames last `step` whatever the wall clock says. Background work must then land a fixed
    /// number of frames after it was asked for, so that one seed gives one run.
    bool isFixedClock = false;

    int64_t frame = 0;
    float delta = 0.0f;  // scaled; `step` inside a physics step
    float unscaledDelta = 0.0f;
    double now = 0.0;  // scaled, since the start
    double unscaledNow = 0.0;
    /// How far this frame lies between the last physics step and the next, 0..1.
    float stepBlend = 0.0f;
};

}  // namespace rebloom
