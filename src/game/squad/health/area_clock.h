#pragma once

namespace rebloom {

/// Times what a ground area does to whoever stands in it: nothing for a while, then tick by tick.
struct AreaClock {
    float timerWhileInArea = 0.0f;
    float intervalTimer = 0.0f;

    /// True when a tick is due.
    bool Advance(float seconds, float delay, float interval) {
        timerWhileInArea += seconds;
        if (timerWhileInArea <= delay) {
            return false;
        }
        intervalTimer += seconds;
        if (intervalTimer <= interval) {
            return false;
        }
        intervalTimer = 0.0f;
        return true;
    }

    void Reset() { *this = {}; }
};

}  // namespace rebloom
