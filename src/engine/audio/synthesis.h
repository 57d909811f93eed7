#pragma once

#include <stop_token>

#include "engine/audio/samples.h"

namespace rebloom {

class AudioClip;

/// Renders a checked recipe to exactly its length, the same every time and on any thread.
/// Returns nothing when stopped.
Samples Synthesize(const AudioClip& clip, const std::stop_token& stop = {});

}  // namespace rebloom
