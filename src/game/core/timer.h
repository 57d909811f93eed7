#pragma once

namespace rebloom {

/// A stopwatch that its owner ticks.
struct Timer {
    float value = 0.0f;  // seconds
    bool isPlaying = false;

    /// Starts from 0.
    void Play() {
        Reset();
        UnPause();
    }
    /// Halts at 0.
    void Stop() {
        Reset();
        Pause();
    }
    void Pause() { isPlaying = false; }
    void UnPause() { isPlaying = true; }
    void Reset() { value = 0.0f; }

    void Tick(float seconds) {
        if (isPlaying) {
            value += seconds;
        }
    }
};

}  // namespace rebloom
