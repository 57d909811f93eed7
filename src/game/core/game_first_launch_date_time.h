#pragma once

#include <chrono>

namespace rebloom {

class Preferences;

/// When the game was first started on this device.
class GameFirstLaunchDateTime {
public:
    static constexpr const char* saveKey = "GameFirstLaunchDateTime";

    /// Reads the stored moment; where there is none that can be read, it is now.
    void Init(Preferences& store);
    void SaveDateTimeNowAsFirstLaunch(Preferences& store);
    std::chrono::system_clock::time_point Value() const { return value; }

private:
    std::chrono::system_clock::time_point value;
};

}  // namespace rebloom
