#pragma once

#include <cstdint>

#include "engine/audio/samples.h"

namespace rebloom {

struct Note;
struct SoundLayer;

/// Adds one layer playing one note to `into`, which starts with the note and grows as needed.
void AddLayer(const SoundLayer& layer, const Note& note, std::uint32_t noiseSeed, Samples& into);

}  // namespace rebloom
