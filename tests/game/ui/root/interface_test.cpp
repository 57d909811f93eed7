/*
 * Tests the shared interface parts: the sliding mover, the progress bar, the button and the tab
 * group. The mover and the bar run in a small Screen built from JSON, where frames are counted and
 * the time scale is set by hand. Buttons and tabs need the sounds, the device and the game view,
 * so they are added to the interface of a running Playground through AddToScreen and then given
 * the game view with Init.
 */
#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/ecs/world.h"
#include "engine/window/device.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/progress_bar.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/ui_tab.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/playground.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

// Lamp records the mover's events: it goes on when a show ends and off when a hide starts. The
// show curve peaks at 2 halfway, which without a limit would carry the panel from 100 past 0 to
// -100.
constexpr std::string_view hiddenPanel = R"(
    {"name": "Lamp", "active": false},
    {"name": "Panel", "components": {
        "RectTransform": {"size": 200},
        "Clickable": {},
        "RectTransformMover": {
            "isHidden": true, "hideOffset": [0, 100], "showTime": 0.2, "hideTime": 0.2,
            "showCurve": [[0, 0], [0.5, 2], [1, 1]], "hideCurve": "linear",
            "onShowEnd": [{"target": "../Lamp", "operation": "Activate"}],
            "onHideStart": [{"target": "../Lamp", "operation": "Deactivate"}]}}})";

TEST(RectTransformMover, SlidesInWhileTheGameIsPausedAndNeverOvershoots) {
    Screen screen(hiddenPanel);
    auto& mover = screen.Get<RectTransformMover>("Panel");
    EXPECT_FALSE(TapPoint(mover.Object()));

    // With the scale at zero game time stands still, so the slide has to run on unscaled time.
    screen.scene.time.scale = 0.0f;
    mover.Show();
    screen.RunFrames(2);
    EXPECT_EQ(mover.Target().AnchoredPosition().y, 100.0f) << "it waits two frames";
    for (int frame = 0; frame < 11; ++frame) {
        screen.RunFrames();
        // Checked after each frame, since an overshoot in mid-slide would be gone by the end.
        EXPECT_GE(mover.Target().AnchoredPosition().y, 0.0f);
    }
    EXPECT_FALSE(mover.isMoving);
    EXPECT_EQ(mover.Target().AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(screen.Get("Lamp").IsActive());
    EXPECT_TRUE(TapPoint(mover.Object()));

    // Showing a panel that is already shown must not start the slide again.
    mover.Show();
    EXPECT_FALSE(mover.isMoving);
}

TEST(RectTransformMover, AHideCutsAShowShortAndStartsFromTheShownLayout) {
    Screen screen(hiddenPanel);
    auto& mover = screen.Get<RectTransformMover>("Panel");
    mover.Show();
    // Two frames of waiting and one of movement, so the hide arrives while the show is under way.
    screen.RunFrames(3);
    mover.Hide();
    screen.RunFrames(2);
    // During its own two-frame wait the hide puts the panel at the shown position, 0, and not at
    // the point the cut show had reached.
    EXPECT_EQ(mover.Target().AnchoredPosition().y, 0.0f);
    screen.RunFrames(20);
    EXPECT_EQ(mover.Target().AnchoredPosition().y, 100.0f);
    // The lamp is still off long after, so the cut show did not fire its end event late.
    EXPECT_FALSE(screen.Get("Lamp").IsActive());

    // The argument decides whether the events fire: the show with true lights the lamp, and the
    // hide with false leaves it lit although the panel is gone.
    mover.ShowImmediate(true);
    mover.HideImmediate(false);
    EXPECT_TRUE(screen.Get("Lamp").IsActive());
    EXPECT_FALSE(TapPoint(mover.Object()));
}

TEST(ProgressBar, FillsInGameTimeAndAnInstantValueStays) {
    Screen screen(R"({"name": "Bar", "template": "ui/kit/bar",
        "components": {"ProgressBar": {"valueTxt": "Value", "mask": "Fill"}}})");
    ProgressBar& bar = screen.Get<ProgressBar>("Bar");
    // The target lies far above a full bar, so the fill is still on its way when time stops. Ten
    // frames bring it to 0.4, and the ten frames at scale zero add nothing.
    bar.UpdateValue(7.0f, false);
    screen.RunFrames(10);
    screen.scene.time.scale = 0.0f;
    screen.RunFrames(10);
    EXPECT_NEAR(bar.mask->fillAmount, 0.4f, 0.001f);

    screen.scene.time.scale = 1.0f;
    // The instant value must also end the fill still under way, or the next 30 frames would move
    // the bar on. 0.999 reads 99%, as the percentage is rounded down: 100% is kept for a full bar.
    bar.UpdateValue(0.999f, true);
    screen.RunFrames(30);
    EXPECT_EQ(bar.valueTxt->GetText(), "99%");
    EXPECT_EQ(PercentText(-1.0f), "0%");
    EXPECT_EQ(PercentText(1.0f), "100%");
}

/// Puts a template's text in front of the running game's interface.
SceneObject& AddToScreen(Playground& play, std::string json) {
    Content& content = play.GetScene().Get<Content>();
    // The file name is the same on each call; the tests here add one template per Playground.
    content.AddFile("added.json", std::move(json));
    return play.GetScene().Instantiate(content.LoadTemplate("added"),
                                       play->ui->Object().Find("Screen"));
}

TEST(Button, GivesItsFeedbackOnceAndBeforeItsOwnerHears) {
    Playground play;
    Button& button = *AddToScreen(play, R"({"template": "ui/kit/button"})").GetComponent<Button>();
    // Counted after the button is added and before Init, so whatever Init or a click creates has
    // to be gone again once the button is removed.
    const int entities = play.GetWorld().EntityCount();
    std::vector<int> soundsAtClick;
    button.Init(*play->ui->gameView);
    // The second Init must not double the feedback. The callback notes how many click sounds are
    // playing as it runs: a 1 proves both that the sound started before the owner heard and that
    // it started once.
    button.Init(*play->ui->gameView, &button,
                [&] { soundsAtClick.push_back(play->gameAudio->buttonClick->PlayingCount()); });

    play.Tap(button.Object());
    play.RunFrames();
    EXPECT_THAT(soundsAtClick, testing::ElementsAre(1));
    // The press squeezes the content along y alone, and a second later the scale is back at one.
    EXPECT_NE(button.content->LocalScale().y, 1.0f);
    EXPECT_EQ(button.content->LocalScale().x, 1.0f);
    play.Run(1s);
    EXPECT_EQ(button.content->LocalScale(), Vec3(1.0f));

    button.RemoveEntity();
    EXPECT_EQ(play.GetWorld().EntityCount(), entities);
}

TEST(Button, ShakesWithTheUsualPresetWithItsOwnOrNotAtAll) {
    Playground play;
    Button& button = *AddToScreen(play, R"({"template": "ui/kit/button"})").GetComponent<Button>();
    button.Init(*play->ui->gameView);
    std::vector<float> strengths;
    play.GetScene().Get<Device>().rumble = [&](float strength, float) {
        strengths.push_back(strength);
    };
    const auto click = [&] {
        play.Run(1s);
        button.Click();
    };

    click();
    button.useCustomVibrationPreset = true;
    button.customVibrationPreset = HapticPreset::HeavyImpact;
    click();
    button.disableVibration = true;
    click();
    // Three clicks give two rumbles: the usual preset below full strength, the heavy one at 1, and
    // none for the last, because disableVibration wins over the custom preset still set.
    EXPECT_THAT(strengths, testing::ElementsAre(testing::Lt(1.0f), 1.0f));
}

TEST(UITabGroup, ATapOpensOneTabAndClosesTheOthers) {
    // Each tab is its own button and its own mover, so it has to take a tap even while its mover
    // is hidden; visibleWhenHidden is set for that.
    Playground play("flat", {.files = {{"tab.json", R"({"template": "ui/kit/button",
        "components": {
            "RectTransformMover": {"isHidden": true, "visibleWhenHidden": true},
            "UITab": {"button": ".", "mover": ".", "content": "Page", "whenActive": "On", "whenInactive": "Off"}},
        "children": [{"name": "Page"}, {"name": "On"}, {"name": "Off"}]})"}}});
    // The first tab is moved by 200 units so that the two do not cover each other and a tap
    // reaches the one meant.
    UITabGroup& group = *AddToScreen(play, R"({"components": {"UITabGroup": {}}, "children": [
        {"template": "tab", "components": {"RectTransform": {"position": [0, -200]}}},
        {"template": "tab"}]})")
                             .GetComponent<UITabGroup>();
    group.Init(*play->ui->gameView);

    // Opens the second tab and then the first, so each is seen both opening and closing.
    for (const int open : {1, 0}) {
        play.Tap(group.tabs[open]->Object());
        for (const int index : {0, 1}) {
            EXPECT_EQ(group.tabs[index]->content->IsActive(), index == open);
            EXPECT_EQ(group.tabs[index]->whenInactive->IsActive(), index != open);
        }
    }
}

}  // namespace
}  // namespace rebloom
