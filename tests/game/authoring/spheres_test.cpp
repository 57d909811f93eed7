/*
 * Checks that spheres above a disabled one sink gradually into its place and return at once when
 * it is enabled again.
 */
#include "game/authoring/spheres.h"

#include <gtest/gtest.h>

#include "tests/support/yard.h"

namespace rebloom {
namespace {

TEST(Spheres, SinkIntoTheGapOfADisabledOneAndJumpBackWithIt) {
    Yard yard;
    // The added child becomes list[3], after the three spheres of the template.
    const auto& stack = *yard.AddFromText(R"({"template": "prototypes/stack", "children": [
        {"template": "prototypes/sphere", "position": [1, 1.5, 0]}]})")
                             .GetComponent<Spheres>();
    yard.RunFrames();
    Sphere& bottom = *stack.list[0];
    const Sphere& top = *stack.list[2];
    const Sphere& beside = *stack.list[3];

    bottom.SetEnabled(false);
    yard.RunFrames(25);
    // Halfway down from 2.5 to 1.5.
    EXPECT_NEAR(top.Position().y, 2.0f, 1e-3f);
    EXPECT_TRUE(bottom.wire->IsActive() && !bottom.solid->IsActive());
    yard.RunFrames(100);
    // Exact equality: the movement ends on its target, and the sphere standing beside the stack
    // has not moved.
    EXPECT_EQ(top.Position().y, 1.5f);
    EXPECT_EQ(beside.Position().y, 1.5f);

    bottom.SetEnabled(true);
    yard.RunFrames();
    EXPECT_EQ(top.Position().y, 2.5f);
}

}  // namespace
}  // namespace rebloom
