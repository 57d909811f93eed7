#pragma once

#include "engine/scene/component.h"

namespace rebloom {

enum class HapticPreset { Success, Failure, LightImpact, MediumImpact, HeavyImpact, SoftImpact };
ENUM_NAMES(HapticPreset, Success, Failure, LightImpact, MediumImpact, HeavyImpact, SoftImpact)

class Haptics : public Component {
public:
    /// Replaces the pattern that is still playing.
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace rebloom
