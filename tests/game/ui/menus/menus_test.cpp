/*
 * Runs the menu screens inside a whole game: taps, stick input and window sizes go in through
 * Playground, and the checks read view objects, stored values and logged events. Settings and the
 * tutorial hint are checked again after Restart, so what counts there is what was stored and not
 * what is still in memory. The loading screen is measured in screen rectangles at several window
 * shapes. The scene loading test needs no game and builds a bare Content and Scene of its own.
 */
#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/window/device.h"
#include "engine/window/input.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menus/joystick_finger.h"
#include "game/ui/menus/loading_screen.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/menus/rate_us_view.h"
#include "game/ui/menus/settings_view.h"
#include "game/ui/menus/tutorial_view.h"
#include "game/ui/root/rect_transform_mover.h"
#include "tests/game/flow/flow_support.h"

namespace rebloom {
namespace {

using testing::IsEmpty;

// Taps two switches and leaves vibration alone, so the checks after the restart show both that a
// change is kept and that an untouched switch holds its value.
TEST(SettingsView, SwitchesAreStoredAndShownAgainAfterARestart) {
    Playground play;
    play.Tap(play->ui->mainMenuView->settingsButton->Object());
    play.Tap("SettingsView//Sound");
    play.Tap("SettingsView//Russian");
    play.Tap("SettingsView//Terms");
    play.RunFrames();
    // Measured after the change to Russian and with the terms page open, so the texts are checked
    // in the language just chosen.
    EXPECT_THAT(OverflowingTexts(play.Object("SettingsView")), IsEmpty());
    play.Tap("TermsPage//Close");
    play.Tap(play->ui->settingsView->exitButton->Object());
    EXPECT_FALSE(play->ui->settingsView->content->IsActive());

    play.Restart();
    // Looked up after Restart, so that the checks read the interface of the second run.
    const SettingsView& view = *play->ui->settingsView;
    EXPECT_TRUE(view.soundButton->offImg->Object().IsActiveSelf());
    EXPECT_TRUE(view.vibrationButton->onImg->Object().IsActiveSelf());
    EXPECT_FALSE(play.Get<LocalizationButton>("English").checkmark->IsActiveSelf());
    EXPECT_TRUE(play.Get<LocalizationButton>("Russian").checkmark->IsActiveSelf());
}

TEST(RateUsView, EachVoteEndsItsOwnWayAndForGood) {
    // The two five-star rows differ in the address alone, and that decides whether a page opens.
    // Three stars are the one case that keeps the view up for its thanks.
    const struct {
        int stars;
        const char* address;
        bool thanks;
        int pagesOpened;
    } cases[] = {{3, "https://a.example", true, 0},
                 {4, "https://a.example", false, 0},
                 {5, "https://a.example", false, 1},
                 {5, "", false, 0}};
    for (const auto& [stars, address, thanks, pagesOpened] : cases) {
        Playground play;
        int opened = 0;
        // Counts the calls in place of opening a real page.
        play.GetScene().Get<Device>().openAddress = [&](const std::string&) { ++opened; };
        RateUsView& view = *play->ui->rateUsView;
        view.storePageURL = address;
        view.Show(1.0f);
        // A second request while the first still waits must not delay it: the stars are tapped at
        // 1.5 s. It must not bring the view back either, and the run goes on to about 5.5 s, past
        // both times.
        view.Show(4.0f);
        play.Run(1.5s);
        // Without a chosen star there is nothing to vote for, so the button takes no tap yet.
        EXPECT_FALSE(TapPoint(view.buttonVote->Object()));

        // Stars count from one and the array from zero: a vote of 3 taps index 2.
        play.Tap(view.starsButtons[stars - 1]->Object());
        play.Tap(view.buttonVote->Object());
        EXPECT_EQ(view.show, thanks);
        play.Run(4s);
        EXPECT_FALSE(view.show);
        EXPECT_EQ(opened, pagesOpened);
        EXPECT_EQ(play.Store().GetInt("rate_us"), stars);
        // A single element means the vote is logged once. The doubled braces are fmt escapes, so
        // three stars give rate_us {"rate_result":3}.
        EXPECT_THAT(play.Events("rate_us"),
                    testing::ElementsAre(fmt::format(R"(rate_us {{"rate_result":{}}})", stars)));
    }
}

TEST(TutorialView, TheHintComesOnceAndLeavesAtTheFirstDrag) {
    Playground play;
    EXPECT_FALSE(play->ui->tutorialView->tutorialFingerMover->isHidden);
    play.Steer(north, 0.2s);
    EXPECT_TRUE(play->ui->tutorialView->tutorialFingerMover->isHidden);
    // The hint must stay away in the second run too, so its having been seen has to be stored.
    play.Restart();
    EXPECT_TRUE(play->ui->tutorialView->tutorialFingerMover->isHidden);
}

TEST(JoystickFinger, FollowsTheStickOnlyWhenConfigured) {
    for (const bool isOn : {false, true}) {
        // fmt writes a bool as true or false, which is valid JSON as it stands.
        Playground play("flat", {.config = fmt::format(R"({{"creoFinger": {}}})", isOn)});
        play.HoldStick(north);
        play.Run(1s);
        const float gap = Distance(play->ui->joystickFinger->Position(),
                                   play->ui->joystick->touchStickRect->Position());
        // Checks both ways: the finger lies within one unit of the stick when switched on, and at
        // least one unit away when off.
        EXPECT_EQ(gap < 1.0f, isOn);
    }
}

/// The town may run past the window's edges, but the crew, the title and the bar stand whole
/// and apart at every shape, in both languages.
TEST(LoadingScreen, ItsCrewTitleAndBarAreWholeAndApartAtEveryShape) {
    Playground play;
    play->ui->loadingScreen->Show();
    for (const char* language : {"eng", "rus"}) {
        play->localization->SetLocalization(language);
        for (const Vec2& window :
             {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960), Vec2(1280, 800), Vec2(1920, 1080)}) {
            play.GetInput().Resize(window);
            // Gives the layout time to follow the new window before anything is measured.
            play.Run(1s);
            const Rect screen{{}, window};
            const auto screenRectOf = [&](std::string_view path) {
                return play.Object(path).GetComponent<RectTransform>()->ScreenRect();
            };
            const Rect town = screenRectOf("LoadingScreen//Town");
            // An intersection equal to the screen means the town covers all of it; what sticks out
            // is ignored.
            EXPECT_EQ(town.Intersection(screen), screen) << window.x << 'x' << window.y;

            const std::string_view parts[] = {"Crew/Picture", "Logo", "Loading", "Bar"};
            for (size_t i = 0; i < std::size(parts); ++i) {
                const Rect part = screenRectOf(fmt::format("LoadingScreen//{}", parts[i]));
                // The reverse of the town check: an intersection equal to the part means none of
                // it is cut off.
                EXPECT_EQ(part.Intersection(screen), part) << parts[i] << " at " << window.x;
                // Stopping below i compares each pair once and no part with itself: four parts
                // give six pairs.
                for (size_t j = 0; j < i; ++j) {
                    const Rect other = screenRectOf(fmt::format("LoadingScreen//{}", parts[j]));
                    EXPECT_TRUE(part.Intersection(other).IsEmpty())
                        << parts[i] << " over " << parts[j] << " at " << window.x << 'x'
                        << window.y;
                }
            }
            EXPECT_THAT(OverflowingTexts(play.Object("LoadingScreen")), IsEmpty());
        }
    }
}

// The index counts from zero, so 1 picks "town". The object created beside the splash must go as
// well, which leaves town as the one object.
TEST(LoadScene, ReplacesEverythingByTheChosenScene) {
    Content content({});
    content.AddFile(
        "splash.json",
        R"({"components": {"LoadScene": {"scenes": ["splash", "town"], "sceneIndex": 1, "loadInStart": true}}})");
    content.AddFile("town.json", "{}");
    Scene scene;
    scene.Instantiate(content.LoadTemplate("splash"));
    scene.Create("Bystander");
    scene.RunFrame();
    // Stops the test here on a wrong count, before Child(0) is read.
    ASSERT_EQ(scene.CountObjects(), 1);
    EXPECT_EQ(scene.Root().Child(0)->name, "town");
}

}  // namespace
}  // namespace rebloom
