/*
 * Checks small scene widgets by building a scene from inline JSON, stepping it a set number of
 * frames and reading back transforms, materials or child order; only the duration formatting needs
 * no scene. The bumping and pulsing widgets get linear curves, so elapsed time maps straight onto
 * the expected number. Expected values therefore depend on the exact RunFrames counts and on where
 * the calls fall between them.
 */
#include "engine/render/mesh_renderer.h"
#include "game/ui/widgets/transform_mover.h"
#include "game/ui/widgets/ui_bump.h"
#include "game/ui/widgets/ui_pinnable.h"
#include "game/ui/widgets/ui_time_text.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

TEST(TransformMover, CallsBackOnlyForAMoveThatEnds) {
    Screen screen(
        R"({"name": "Mover", "children": [{"name": "Part", "active": false}], "components": {
        "TransformMover": {"target": "Part", "hide": true, "hidePosition": [0, -3, 0]}}})");
    TransformMover& mover = screen.Get<TransformMover>("Mover");
    std::string calls;
    // The mover starts out hidden, so this Hide has nothing to move and its callback is dropped
    // instead of being run at once.
    mover.Hide([&] { calls += "hidden already "; });
    mover.Show([&] { calls += "cut short "; });
    // Show only starts the move: until a frame runs, the target still sits at the hidden position.
    EXPECT_EQ(mover.target->LocalPosition().y, -3.0f);
    screen.RunFrames(3);
    // Three frames in, Hide replaces the unfinished Show, whose callback is then dropped for good.
    // The target stays active while it travels back and is switched off at the end of the move.
    mover.Hide([&] { calls += "hidden"; });
    EXPECT_TRUE(mover.target->IsActive());
    screen.RunFrames(20);
    EXPECT_FALSE(mover.target->IsActive());

    mover.Object().SetActive(false);
    mover.Show([&] { calls += "inactive "; });
    screen.RunFrames(20);
    // With the mover's own object off, Show still switches the target on but neither moves it nor
    // calls back. The target is a child of that inactive object, hence the check of its own flag.
    EXPECT_TRUE(mover.target->IsActiveSelf());
    EXPECT_EQ(mover.target->LocalPosition().y, -3.0f);
    EXPECT_EQ(calls, "hidden");
}

TEST(UIBump, RestartsAndEndsAtItsOwnSize) {
    Screen screen(
        R"({"name": "Bump", "components": {"UIBump": {"target": ".", "curve": "linear"}}})");
    UIBump& bump = screen.Get<UIBump>("Bump");
    bump.Bump();
    screen.RunFrames(6);
    bump.Bump();
    screen.RunFrames(2);
    // The restarted bump is 2 frames old and at 0.2, or 0.1 per frame. Had the second call not
    // reset the timer, 8 frames would have brought it to about 0.8.
    EXPECT_NEAR(bump.target->LocalScale().x, 0.2f, 0.001f);
    screen.RunFrames(10);
    EXPECT_EQ(bump.target->LocalScale().x, 1.0f);
}

TEST(UIPulsation, FollowsAnotherOnlyWhileThatIsActive) {
    Screen screen(R"(
        {"name": "Lead", "components": {"RectTransform": {}, "UIPulsation": {
            "rectTransform": ".", "scaleCurve": "linear", "amplitudeScale": 1}}},
        {"name": "Echo", "components": {"RectTransform": {}, "UIPulsation": {
            "rectTransform": ".", "animationCurveX": "linear", "amplitudeType": "OnlyHeight",
            "desync": "../Lead", "desyncOffset": 0.9}}})");
    // The linear curve keeps the x offset proportional to the timer, so dividing by 192 gives the
    // timer back.
    const auto echoTimer = [&] {
        return screen.Get<RectTransform>("Echo").AnchoredPosition().x / 192;
    };
    // The pulsations must keep running at time scale 0, so they cannot depend on scaled time.
    screen.scene.time.scale = 0.0f;
    screen.RunFrames(9);
    EXPECT_NEAR(screen.Get("Lead").LocalScale().x, 1.2f, 0.001f);
    // Echo takes Lead's timer plus the offset and wraps at 1: 0.2 + 0.9 = 1.1, which becomes 0.1.
    EXPECT_NEAR(echoTimer(), 0.1f, 0.001f);

    screen.Get("Lead").SetActive(false);
    screen.RunFrames(10);
    EXPECT_EQ(screen.Get("Lead").LocalScale().x, 1.0f);
    // Once Lead is inactive, Echo carries on from its last value by itself: ten frames add 0.2 to
    // 0.1. Lead meanwhile has gone back to its normal scale.
    EXPECT_NEAR(echoTimer(), 0.3f, 0.001f);
}

TEST(Widgets, TurnAndTravelAtTheirSpeeds) {
    Screen screen(R"(
        {"name": "Spinner", "components": {"UIAutoRotate": {"target": ".", "speed": -1, "returnToZeroOnDisable": true}}},
        {"name": "Swing", "components": {"UIRotationPulsation": {"target": ".", "animationCurve": "linear", "amplitude": 50}}},
        {"name": "Saw", "components": {"Saw": {
            "sawTr": ".", "move": true, "localPositonB": [10, 0, 0], "movingCurve": "linear", "rotateAxis": [0, 90, 0]}}})");
    screen.RunFrames(9);
    // All the movements are a fifth of the way through: -72 degrees reads as 288, 50 * 0.2 gives
    // 10, and 10 * 0.2 gives 2. The saw has a rotation axis but rotation is not switched on, so
    // its angle stays 0.
    EXPECT_NEAR(screen.Get("Spinner").LocalEulerAngles().z, 288.0f, 0.1f);
    EXPECT_NEAR(screen.Get("Swing").LocalEulerAngles().z, 10.0f, 0.1f);
    EXPECT_NEAR(screen.Get("Saw").LocalPosition().x, 2.0f, 0.001f);
    EXPECT_EQ(screen.Get("Saw").LocalEulerAngles().y, 0.0f);

    screen.Get("Spinner").SetActive(false);
    EXPECT_EQ(screen.Get("Spinner").LocalEulerAngles().z, 0.0f);
}

TEST(UITimeText, FormatsTheDurationsParts) {
    EXPECT_EQ(FormatDuration(125, "mm':'ss"), "02:05");
    // The minutes are the part left over after whole hours, so 3600 seconds shows 00:00 when the
    // format has no hours.
    EXPECT_EQ(FormatDuration(3600, "mm':'ss"), "00:00");
    EXPECT_EQ(FormatDuration(3899, "hh':'mm':'ss"), "01:04:59");
    // The sign is dropped, and text between single quotes is copied literally, even where it looks
    // like a format part.
    EXPECT_EQ(FormatDuration(-2, "ss' ss'"), "02 ss");
}

TEST(TransformLayout, SpacesOnlyTheActiveChildren) {
    Screen screen(
        R"({"name": "Row", "components": {"TransformLayout": {"spacing": 2, "aligment": 0.5}},
        "children": [{}, {"active": false, "position": [0, 0, 9]}, {}, {}]})");
    std::vector<float> places;
    for (const SceneObject* child : screen.Get("Row").Children()) {
        places.push_back(child->LocalPosition().z);
    }
    // Three active children at spacing 2 span 4, and an alignment of 0.5 centres them: -2, 0 and
    // 2. The inactive one takes no slot and keeps its 9.
    EXPECT_THAT(places, testing::ElementsAre(-2, 9, 0, 2));
}

TEST(ReplaceMaterials, TakesTheFirstWholePairOnceAlsoInInactiveParts) {
    Screen screen(R"({"components": {"ReplaceMaterials": {"replaceMaterials": [
            {"from": "materials/plain"},
            {"from": "materials/plain", "to": "materials/gold"},
            {"from": "materials/gold", "to": "materials/glass"}]}},
        "children": [{"name": "Part", "active": false, "components": {"MeshRenderer": {
            "model": {"shapes": [{"plane": 1}]}, "materials": ["materials/plain"]}}}]})");
    // The first pair has no "to" and is skipped, and the second turns plain into gold. The third
    // must not then turn that gold into glass, so a slot is replaced at most once.
    EXPECT_EQ(screen.Get<MeshRenderer>("Part").GetMaterial()->Name(), "materials/gold");
}

TEST(UIPinnableGroup, SeatsMembersInTheOrderTheyArePinned) {
    Screen screen(R"({"name": "Group", "components": {
        "UIPinnableGroup": {"group": ["a", "b", "c", "d"], "seats": [{}, {}]}}, "children": [
        {"name": "a", "components": {"RectTransform": {}, "UIPinnable": {"group": "..", "defaultIndex": 0}}},
        {"name": "b", "components": {"RectTransform": {}, "UIPinnable": {"group": "..", "defaultIndex": 1}}},
        {"name": "c", "components": {"RectTransform": {}, "UIPinnable": {"group": "..", "defaultIndex": 2, "pinnedByDefault": true}}},
        {"name": "d", "components": {"RectTransform": {}, "UIPinnable": {"group": "..", "defaultIndex": 3, "pinInsert": true, "pinInsertIndex": 1}}}]})");
    UIPinnableGroup& group = screen.Get<UIPinnableGroup>("Group");
    const auto order = [&] {
        std::string names;
        for (const SceneObject* child : group.Object().Children()) {
            names += child->name;
        }
        return names;
    };

    group.PinDefaults();
    EXPECT_EQ(order(), "cabd");
    for (const char* name : {"d", "b", "a"}) {
        screen.Get<UIPinnable>(name).Pin();
    }
    // From "cabd", d's insert index of 1 puts it right behind c, b lands ahead of a, and a, the
    // last to ask, is refused.
    EXPECT_EQ(order(), "cdba");
    EXPECT_FALSE(screen.Get<UIPinnable>("a").isPinned) << "no seat was left";

    group.ResetGroup();
    // Resetting restores the order given by defaultIndex, whatever was pinned before.
    EXPECT_EQ(order(), "abcd");
}

}  // namespace
}  // namespace rebloom
