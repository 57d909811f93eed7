/*
 * Spaces frames by a due time that advances one period per call.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace rebloom {

float FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono_literals;
    if (framesPerSecond > 0) {
        // At 50 frames per second `due` moves on 20 ms; after a 100 ms stall it becomes now, so no
        // burst of short frames follows.
        due = std::max(due + Clock::duration(1s) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastStart, now)).count();
}

}  // namespace rebloom
