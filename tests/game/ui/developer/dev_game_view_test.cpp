/*
 * Tests the hidden developer panel through the same taps and keys a player would use. A sequence
 * of taps on three secret areas switches it on or off; the tests then press its buttons, type into
 * its level field and read its labels. Helpers wait out the level switches that some of these set
 * off. Results are checked in the game itself and in the recorded events.
 */
#include "game/ui/developer/dev_game_view.h"

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/text.h"
#include "engine/window/input.h"
#include "game/core/levels.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/services/ads/advertising.h"
#include "game/ui/developer/add_resources_button.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/trees/tree.h"
#include "tests/game/ui/screens.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// As docs/developer_panel.md has it.
constexpr std::string_view secret = "LRLRMMRL";

void TapKeys(Playground& play, std::string_view keys) {
    for (const char key : keys) {
        // Whatever is neither L nor M counts as the right area.
        play.Tap(key == 'L' ? "SecretLeft" : key == 'M' ? "SecretMiddle" : "SecretRight");
    }
    play.Run(0.5s);
}

bool IsWithinReach(const Playground& play) {
    // The panel counts as shown when its win button has a point that a tap would reach, so merely
    // existing in the scene isn't enough.
    return TapPoint(play.Object("WinLevel")).has_value();
}

void FinishSwitch(Playground& play) {
    // The switch may not have begun yet when this is called. Without these frames the wait below
    // could end before it starts.
    play.RunFrames(2);
    ASSERT_TRUE(play.RunUntil([&] { return !play->gameTransitions->IsSwitching(); }));
    play.Run(0.5s);
}

void EnterLevel(Playground& play, std::string_view text) {
    play.Tap("LevelField");
    // Clears the field one press per frame, which is enough for up to four characters; longer
    // content would stay in front of the new text.
    for (int i = 0; i < 4; ++i) {
        play.GetInput().PressKey(Key::Backspace);
        play.RunFrames();
    }
    play.GetInput().ReleaseKey(Key::Backspace);
    play.GetInput().TypeText(text);
    play.RunFrames();
    play.GetInput().PressKey(Key::Enter);
    play.GetInput().ReleaseKey(Key::Enter);
    // Also right when the text is refused: no switch is running then, so the wait ends at once.
    FinishSwitch(play);
}

std::string Reading(const Playground& play, std::string_view name) {
    return play.Get<Text>(fmt::format("{}/Value", name)).GetText();
}

TEST(DeveloperPanel, IsSwitchedOnlyByTheWholeSequence) {
    Playground play;
    // One M short. The R in its place breaks the match, and the closing L already counts as the
    // first tap of a new one.
    TapKeys(play, "LRLRMRL");
    EXPECT_FALSE(IsWithinReach(play));
    TapKeys(play, secret);  // its first tap is a wrong one, and starts the match anew
    EXPECT_TRUE(IsWithinReach(play));
    ExpectWholeOnEveryScreen(play, play->ui->devGameView->Object());
    TapKeys(play, secret);
    EXPECT_FALSE(IsWithinReach(play));
    // One event for each real change: the broken sequence at the start leaves none.
    EXPECT_THAT(play.Events("DevTools"), ElementsAre(HasSubstr("On"), HasSubstr("Off")));
}

TEST(DeveloperPanel, SwitchedOnOverTheMapWaitsForTheNextLevel) {
    Playground play;
    play->gameTransitions->ToMainMenuTransition();
    FinishSwitch(play);
    TapKeys(play, secret);
    EXPECT_FALSE(IsWithinReach(play));
    play->gameTransitions->ToGameTransition();
    FinishSwitch(play);
    EXPECT_TRUE(IsWithinReach(play));
}

TEST(DeveloperPanel, AddsResourcesAndRepeatsWhileHeld) {
    Playground play;
    TapKeys(play, secret);
    auto& button = play.Get<AddResourcesButton>("DevGameView");
    // The first click adds 10 on pressing, and half a second later no repeat has come yet. The
    // next 0.55 s bring five repeats, for 60 in all, and the second after the release must add
    // nothing.
    button.autoClickDelay = 0.5f;
    button.autoClickInterval = 0.09f;
    const CollectableResource& resource = *button.collectableResource;
    const Vec2 pixel = TapPoint(button.Object()).value();

    play.GetInput().PressPointer(pixel);
    play.Run(0.5s);
    EXPECT_EQ(resource.Value(), 10);
    play.Run(0.55s);
    play.GetInput().ReleasePointer(pixel);
    play.Run(1s);
    EXPECT_EQ(resource.Value(), 60);

    play.Tap("AddToAll");
    // AddToAll gives 1000 of each of the two resources read here: 60 becomes 1060, and the bricks
    // go from none to 1000.
    EXPECT_EQ(resource.Value(), 1060);
    EXPECT_EQ(play.Resource("bricks").Value(), 1000);
}

TEST(DeveloperPanel, JumpsOnlyToLevelsThatExistAndWins) {
    Playground play(LevelWith(SiteAt(15.0f)), {.laterLevels = {"flat"}});
    TapKeys(play, secret);
    // A level past the last of the two, a number with a letter behind it and an empty field. "2x"
    // matters because reading only its leading digits would give a level that exists.
    for (const char* nonsense : {"7", "2x", ""}) {
        EnterLevel(play, nonsense);
    }
    EXPECT_THAT(play.Events("finish_level"), IsEmpty());

    play.Tap("NextLevel");
    FinishSwitch(play);
    EXPECT_EQ(play->levels->current->id, 2);
    EXPECT_EQ(Reading(play, "LevelField"), "2");
    EnterLevel(play, "1");
    EXPECT_EQ(play->levels->current->id, 1);

    play.Tap("WinLevel");
    FinishSwitch(play);
    EXPECT_THAT(play.Events("finish_level").back(), HasSubstr("Dev_Win"));
    EXPECT_FALSE(IsWithinReach(play));
}

TEST(DeveloperPanel, CountsWhatTheLevelStillHolds) {
    Playground play(LevelWith(SiteAt(15.0f) + R"(, {"name": "Oak",
        "template": "worksites/trees/dead_oak", "copies": [[-20, 0, 0], [-24, 0, 0]]})"));
    // One of the ruin's six pieces is cleared and one of two oaks is cut down to 4, so the labels
    // must show what is left over the full amount: five pieces of six, and 4 + 10 = 14 wood of 20.
    Site(play).pieces.back()->ClearImmediate();
    play.Get<Tree>("Oak").currentHealth = 4;
    TapKeys(play, secret);
    const int perPiece = Site(play).RuinsRewardPerPiece();
    EXPECT_EQ(Reading(play, "Stocks/Rubble"), fmt::format("{}/{}", 5 * perPiece, 6 * perPiece));
    EXPECT_EQ(Reading(play, "Stocks/Wood"), "14/20");
}

TEST(DeveloperPanel, SwitchesTestAdvertisementsAndRunsTheirClockOut) {
    Playground play;
    Advertising& ads = *play->advertising;
    TapKeys(play, secret);
    play.Tap("TestMode");
    EXPECT_TRUE(ads.bypass);
    EXPECT_TRUE(play.Object("TestMode/Face/On").IsActive());

    // Fractions show which way each label rounds: the interval goes up, 90.2 to 91, and the clock
    // goes down, 12.7 to 12.
    ads.intervalBetweenInterstitial = 90.2f;
    ads.timeSinceLastInterstitial.value = 12.7f;
    play.RunFrames();
    EXPECT_EQ(Reading(play, "Interval"), "91");
    EXPECT_EQ(Reading(play, "Advertising/Clock"), "12");
    play.Tap("SkipClock");
    play.RunFrames(2);
    EXPECT_FALSE(ads.timeSinceLastInterstitial.isPlaying);
}

}  // namespace
}  // namespace rebloom
