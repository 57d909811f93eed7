#include "tools/playtest/run/near_black.h"

#include <gmock/gmock.h>

namespace rebloom {
namespace {

TEST(NearBlack, IsFoundWhereAPictureHoldsBlackAndNowhereInOurColours) {
    // Ink, road, dead wood and leaves, then the darkest that shade and the vignette made of them
    // in the campaign's pictures.
    const std::vector<Pixel> ours = {{0x2b, 0x2d, 0x42, 255}, {0x5d, 0x5a, 0x60, 255},
                                     {0x5e, 0x4b, 0x3f, 255}, {0x3f, 0xa6, 0x5a, 255},
                                     {23, 22, 28, 255},       {10, 27, 34, 255}};
    Bitmap picture(3, 2);
    picture.pixels = ours;
    EXPECT_FALSE(FindNearBlack(picture));

    picture.At(2, 1) = {0, 0, 0, 255};
    picture.At(1, 1) = {6, 8, 9, 255};  // the edge of a black box, blended
    const std::optional<NearBlack> dark = FindNearBlack(picture);
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->count, 2);
    EXPECT_EQ(dark->x, 1);
    EXPECT_EQ(dark->y, 1);

    const Bitmap nothingDrawn(4, 3);
    EXPECT_EQ(FindNearBlack(nothingDrawn)->count, 12);
}

}  // namespace
}  // namespace rebloom
