#pragma once

#include "engine/audio/samples.h"

namespace rebloom {

/// Replaces a sound by its echoes in a soft room, where they die away in `decay` seconds.
void Reverberate(Samples& samples, float decay);

}  // namespace rebloom
