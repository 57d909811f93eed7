#pragma once

#include <span>

#include "providers/haptics.h"

namespace rebloom {

/// Plays the presets as short runs of the device's rumble.
class RumbleHaptics : public Haptics {
public:
    struct Pulse {
        float strength;
        float seconds;
    };

    void Play(HapticPreset preset) override;

private:
    Routine play(std::span<const Pulse> pulses);

    RoutineHandle pattern;
};

}  // namespace rebloom
