#pragma once

#include <optional>

#include "engine/render/bitmap.h"

namespace rebloom {

/// The pixels of a picture that are darker than anything drawn on purpose.
struct NearBlack {
    int count = 0;
    /// The first of them, in pixels from the top left.
    int x = 0;
    int y = 0;
};

/// None when every pixel is bright enough to be one of our colours in shade. No colour of ours
/// comes near black, so such pixels show a fault: a box left opaque behind a letter, a screen that
/// draws nothing.
std::optional<NearBlack> FindNearBlack(const Bitmap& picture);

}  // namespace rebloom
