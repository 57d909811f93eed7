#pragma once

#include <functional>
#include <string>

namespace rebloom {

/// What the machine offers beside the screen. It speaks English and does nothing until a window
/// connects it to the real one.
struct Device {
    /// The system's language as a two-letter code, such as "ru".
    std::string language = "en";
    /// Shows a web address in the system's browser.
    std::function<void(const std::string& address)> openAddress = [](const std::string&) {};
    /// Shakes the controller, if there is one, with a strength of 0..1.
    std::function<void(float strength, float seconds)> rumble = [](float, float) {};
};

}  // namespace rebloom
