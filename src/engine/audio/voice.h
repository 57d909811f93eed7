#pragma once

namespace rebloom {

/// One sound that a `SoundDevice` is playing.
enum class Voice : unsigned {};

}  // namespace rebloom
