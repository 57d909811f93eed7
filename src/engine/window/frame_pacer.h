#pragma once

#include <chrono>

namespace rebloom {

/// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one began. A late
    /// frame is not made up for. A rate of 0 or less never waits.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
};

}  // namespace rebloom
