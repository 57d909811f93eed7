#include "tools/playtest/run/near_black.h"

namespace rebloom {
namespace {

// The darkest colour of ours is ink, #2b2d42, whose brightest channel is 66. An ink outline tinted
// with a colour (a pin in green), shade, the vignette and the backdrop that dims the level while
// the leader lies fainted take what we draw down to 19 at the least, measured over every picture of
// the campaign in both languages at 9:21, 9:16, 3:4 and wide. At half of that lies only black.
constexpr int brightestOfNearBlack = 9;

bool IsNearBlack(Pixel pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) <= brightestOfNearBlack;
}

}  // namespace

std::optional<NearBlack> FindNearBlack(const Bitmap& picture) {
    std::optional<NearBlack> found;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!IsNearBlack(picture.At(x, y))) {
                continue;
            }
            if (!found) {
                found = NearBlack{.x = x, .y = y};
            }
            ++found->count;
        }
    }
    return found;
}

}  // namespace rebloom
