/*
 * Checks that input arriving between frames is collected and becomes visible at the next
 * BeginFrame, and that screen sizes are parsed strictly. The input tests feed presses, releases
 * and focus changes, start a frame and then query it.
 */
#include "engine/window/input.h"

#include <gmock/gmock.h>

#include "engine/window/screen_size.h"

namespace rebloom {
namespace {

using enum PointerEvent::Type;
using testing::ElementsAre;

std::vector<PointerEvent::Type> TypesIn(const Input& input) {
    std::vector<PointerEvent::Type> types;
    for (const PointerEvent& event : input.PointerEvents()) {
        types.push_back(event.type);
    }
    return types;
}

TEST(Input, ShowsWhatCameAndWentBetweenTwoFramesForOneFrame) {
    Input input;
    input.PressPointer({1.0f, 2.0f});
    input.ReleasePointer({1.0f, 2.0f});
    input.PressKey(Key::Enter);
    input.ReleaseKey(Key::Enter);
    input.PressKey(Key::W);
    // Pressed, but not visible before a frame begins.
    EXPECT_FALSE(input.IsHeld(Key::W));

    input.BeginFrame();
    EXPECT_THAT(TypesIn(input), ElementsAre(Down, Up));
    EXPECT_TRUE(input.WasPressed(Key::Enter));
    // A press and release between two frames still counts as pressed, though the key is no longer
    // held.
    EXPECT_FALSE(input.IsHeld(Key::Enter));

    input.BeginFrame();
    EXPECT_THAT(TypesIn(input), ElementsAre());
    // A press is reported for one frame, while holding lasts until the release.
    EXPECT_FALSE(input.WasPressed(Key::W));
    EXPECT_TRUE(input.IsHeld(Key::W));
}

TEST(Input, LosingFocusEndsTheDragWithoutAClickAndLetsGoOfTheKeys) {
    Input input;
    input.PressPointer({1.0f, 2.0f});
    input.PressKey(Key::W);
    input.SetFocus(false);
    input.ReleasePointer({1.0f, 2.0f});
    input.BeginFrame();

    // The release came after the focus was lost, so it adds no Up to the Cancel.
    EXPECT_THAT(TypesIn(input), ElementsAre(Down, Cancel));
    EXPECT_FALSE(input.IsPointerHeld());
    EXPECT_FALSE(input.IsHeld(Key::W));
    EXPECT_FALSE(input.HasFocus());
}

TEST(ScreenSize, TakesOnlyTwoSaneWholeNumbers) {
    EXPECT_EQ(ParseScreenSize("540x960"), Vec2(540.0f, 960.0f));
    // Covers missing parts, zero, a negative, trailing text, a fraction and a number too large for
    // an int.
    for (const char* text :
         {"", "540", "x", "540x", "0x9", "-5x9", "5x9x", "5.5x9", "99999999999x9"}) {
        EXPECT_FALSE(ParseScreenSize(text)) << text;
    }
}

}  // namespace
}  // namespace rebloom
