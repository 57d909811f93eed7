/*
 * Turns a preset into rumble of the device. `Play` ends the pattern under way and looks up the new
 * pulses; a lone pulse goes straight to the device, while several go to a routine that times them.
 * `pattern` holds that routine, so that the next `Play` can cut it short.
 */
#include "providers/local/rumble_haptics.h"

#include "engine/window/device.h"

namespace rebloom {
namespace {

using Pulse = RumbleHaptics::Pulse;

constexpr float pulseGap = 0.06f;

constexpr Pulse rising[] = {{0.4f, 0.05f}, {0.9f, 0.09f}};
constexpr Pulse stumbling[] = {{0.8f, 0.07f}, {0.8f, 0.07f}, {0.4f, 0.14f}};
constexpr Pulse light[] = {{0.3f, 0.04f}};
constexpr Pulse medium[] = {{0.6f, 0.08f}};
constexpr Pulse heavy[] = {{1.0f, 0.14f}};
constexpr Pulse soft[] = {{0.15f, 0.1f}};

// The spans point at arrays of static duration, so a routine can go on reading them after `Play`
// has returned.
std::span<const Pulse> PulsesOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success:
            return rising;
        case HapticPreset::Failure:
            return stumbling;
        case HapticPreset::LightImpact:
            return light;
        case HapticPreset::MediumImpact:
            return medium;
        case HapticPreset::HeavyImpact:
            return heavy;
        case HapticPreset::SoftImpact:
            return soft;
    }
    return {};
}

}  // namespace

void RumbleHaptics::Play(HapticPreset preset) {
    pattern.Stop();
    const std::span<const Pulse> pulses = PulsesOf(preset);
    if (pulses.size() == 1) {  // these come with every blow, and a routine would allocate
        GetScene().Get<Device>().rumble(pulses[0].strength, pulses[0].seconds);
    } else {
        pattern = StartRoutine(play(pulses));
    }
}

Routine RumbleHaptics::play(std::span<const Pulse> pulses) {
    for (const Pulse& pulse : pulses) {
        GetScene().Get<Device>().rumble(pulse.strength, pulse.seconds);
        // In `rising` the second pulse starts 0.05 + 0.06 = 0.11 s after the first, even while the
        // game's time stands still.
        co_await Seconds(pulse.seconds + pulseGap, Clock::Unscaled);
    }
}

REGISTER_COMPONENT(RumbleHaptics);

}  // namespace rebloom
