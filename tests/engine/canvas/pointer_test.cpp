/*
 * Sends simulated strokes, focus changes and wheel turns to canvas controls and checks which
 * controls report a click. A test builds a Screen from a JSON layout, attaches Ears to record
 * clicks by object name, and then compares what TakeClicks returns. Taking the clicks also empties
 * the record, so a later check sees only what happened since the one before it.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/clickable.h"
#include "engine/canvas/scroll_view.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 middle{540.0f, 960.0f};

/// Notes what the screen's controls hear.
class Ears {
public:
    // Subscribes to the controls that exist now; one created later would go unheard. The handlers
    // keep this, so the Ears object must stay where it is for as long as strokes can arrive.
    explicit Ears(const Screen& screen) {
        for (Clickable* control : screen.root->FindAll<Clickable>()) {
            const std::string name = control->Object().name;
            control->onClick.Add(control, [this, name] { clicks.push_back(name); });
        }
    }

    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

private:
    std::vector<std::string> clicks;
};

// Front covers only the centre of Back, so middle hits both while a point further out hits Back
// alone. Back's sortingOrder of 1 has no effect until a test sets overrideSorting.
constexpr std::string_view twoButtons = R"(
    {"name": "Back", "components": {
        "RectTransform": {"size": 400}, "Canvas": {"sortingOrder": 1}, "Clickable": {}}},
    {"name": "Group", "components": {"CanvasGroup": {}}, "children": [
        {"name": "Front", "components": {"RectTransform": {"size": 200}, "Clickable": {}}}]})";

TEST(Pointer, TheTopmostControlTakesIt) {
    struct Case {
        void (*change)(Screen&);
        std::vector<std::string> clicks;
    };
    // Ignoring the pointer differs from refusing it: with blocksPointer off the click falls
    // through to Back, but a control that isn't interactable still takes the pointer, and nobody
    // is clicked.
    const Case cases[] = {
        {[](Screen&) {}, {"Front"}},
        {[](Screen& s) { s.Get("Group").SetActive(false); }, {"Back"}},
        {[](Screen& s) { s.Get<RectTransform>("Front").isConcealed = true; }, {"Back"}},
        {[](Screen& s) { s.Get<CanvasGroup>("Group").blocksPointer = false; }, {"Back"}},
        {[](Screen& s) { s.Get<Canvas>("Back").overrideSorting = true; }, {"Back"}},
        {[](Screen& s) { s.Get<CanvasGroup>("Group").interactable = false; }, {}},
        {[](Screen& s) { s.Get<Clickable>("Front").interactable = false; }, {}},
    };
    for (const auto& [change, clicks] : cases) {
        Screen screen(twoButtons);
        Ears ears(screen);
        change(screen);
        screen.Stroke({middle});
        EXPECT_EQ(ears.TakeClicks(), clicks);
    }
}

TEST(Pointer, APressAlwaysEndsButClicksOnlyWhereItBegan) {
    Screen screen(twoButtons);
    Ears ears(screen);
    Clickable& front = screen.Get<Clickable>("Front");

    // The stroke begins on Front and ends 150 away, outside Front's half size of 100 but inside
    // Back's 200. Neither may click, which the IsEmpty check further down confirms.
    screen.Stroke({middle, middle + 150.0f});
    EXPECT_FALSE(front.IsPressed());

    screen.input.PressPointer(middle);
    screen.RunFrames();
    EXPECT_TRUE(front.IsPressed());
    // Losing focus must end the press by itself, as no release is sent here.
    screen.input.SetFocus(false);
    screen.RunFrames();
    EXPECT_FALSE(front.IsPressed());

    screen.input.PressPointer(middle);
    screen.RunFrames();
    front.Object().SetActive(false);
    screen.RunFrames();
    EXPECT_FALSE(front.IsPressed());
    // Front is active again before the release comes, so a press that had merely been paused would
    // now turn into a click.
    front.Object().SetActive(true);
    screen.input.ReleasePointer(middle);
    screen.RunFrames();
    EXPECT_THAT(ears.TakeClicks(), IsEmpty());

    // An offset of 60 stays within Front's half size of 100, so moving during a press doesn't
    // spoil the click.
    screen.Stroke({middle, middle + 60.0f});
    EXPECT_THAT(ears.TakeClicks(), ElementsAre("Front"));
}

TEST(Pointer, TheProbeFindsTheUncoveredPartOfAControl) {
    Screen screen(twoButtons);
    Ears ears(screen);
    // The centre of Back lies under Front, so the probe has to return a point off the centre for
    // this click to reach Back.
    screen.Stroke({TapPoint(screen.Get("Back")).value()});
    EXPECT_THAT(ears.TakeClicks(), ElementsAre("Back"));

    // At 500 Front hides the whole of Back, which is 400, and Back drops out of the tappable
    // controls.
    screen.Get<RectTransform>("Front").SetSize(Vec2(500.0f));
    EXPECT_THAT(TappableControls(screen.scene), ElementsAre(&screen.Get<Clickable>("Front")));
}

TEST(ScrollView, ScrollsWithinItsContentAndADragClicksNothing) {
    // With no spacing the content is 900 + 100 = 1000 tall in a view of 400, so it can scroll from
    // 0 to 600. End starts at 900 and is out of sight at first.
    Screen screen(R"({"name": "List", "template": "ui/kit/list",
        "components": {"RectTransform": {"anchor": "center", "size": 400}},
        "overrides": {"Items": {"components": {"Column": {"spacing": 0}}, "children": [
            {"name": "Top", "components": {"RectTransform": {"size": [400, 900]}, "Clickable": {}}},
            {"name": "End", "components": {"RectTransform": {"size": [400, 100]}, "Clickable": {}}}]}}})");
    Ears ears(screen);
    const auto scrolled = [&] { return screen.Get<RectTransform>("Items").AnchoredPosition().y; };
    EXPECT_FALSE(TapPoint(screen.Get("End")));

    // The pointer travels 120 in all, but the check asks for only 100, the length of the last
    // step, so the first 20 need not count.
    screen.Stroke({middle, middle + Vec2(0, 20), middle + Vec2(0, 120)});
    EXPECT_GE(scrolled(), 100.0f);
    screen.RunFrames(200);
    EXPECT_GT(scrolled(), 200.0f) << "a flick glides on";
    EXPECT_THAT(ears.TakeClicks(), IsEmpty());

    // Both turns are far larger than the range, so they show the clamping at either end: 0 at the
    // top, and 1000 - 400 = 600 at the bottom.
    screen.input.TurnWheel(50.0f);
    screen.RunFrames();
    EXPECT_EQ(scrolled(), 0.0f);
    screen.input.TurnWheel(-50.0f);
    screen.RunFrames();
    EXPECT_EQ(scrolled(), 600.0f);

    screen.Get<ScrollView>("List").Reveal(screen.Get<RectTransform>("End"));
    screen.Stroke({TapPoint(screen.Get("End")).value()});
    EXPECT_THAT(ears.TakeClicks(), ElementsAre("End"));
}

}  // namespace
}  // namespace rebloom
