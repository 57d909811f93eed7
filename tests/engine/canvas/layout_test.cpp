/*
 * Compares the rectangles that the canvas and its layout groups arrive at with ones worked out by
 * hand. The reference screen is 1080 by 1920, with its origin at the bottom left and y up, and a
 * rectangle is written as its lowest and highest corner. Changes to text, order, activity or
 * window size need a frame before they show, so the tests run one before they look.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

TEST(RectTransform, PlacesItselfInItsParent) {
    // A negative size along a stretched edge is taken off the parent's: -80 leaves 1080 - 80 =
    // 1000, from 40 to 1040. Margins go left, top, right, bottom, so the fill ends at 1080 - 3 =
    // 1077 and 1920 - 2 = 1918. With its pivot at the right, the box of 70 ends at a quarter of
    // the width, 270.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"({"size": 100})", {{490, 910}, {590, 1010}}},
        {R"({"anchor": "topRight", "position": [-10, -20], "size": [100, 50]})",
         {{970, 1850}, {1070, 1900}}},
        {R"({"anchor": [0.25, 0], "pivot": [1, 0], "size": 70})", {{200, 0}, {270, 70}}},
        {R"({"anchor": "fill", "margin": [1, 2, 3, 4]})", {{1, 4}, {1077, 1918}}},
        {R"({"anchor": "bottomEdge", "size": [-80, 200]})", {{40, 0}, {1040, 200}}},
    };
    for (const auto& [box, expected] : cases) {
        Screen screen(
            fmt::format(R"({{"name": "Box", "components": {{"RectTransform": {}}}}})", box));
        EXPECT_EQ(screen.RectOf("Box"), expected) << box;
    }
}

TEST(Canvas, FollowsTheWindowAlsoInViewsThatWereOff) {
    Screen screen(R"({"name": "View", "template": "ui/kit/view", "children": [{"children": [
        {"name": "Corner", "components": {"RectTransform": {"anchor": "topRight", "size": 100}}}]}]})");
    // The scale is the smaller of width / 1080 and height / 1920, here 0.5 each time, so the
    // corner of 100 covers 50 pixels. The widest window keeps a column of 720, which starts at
    // (2000 - 720) / 2 = 640 and ends at 1360.
    const std::pair<Vec2, Rect> cases[] = {
        {{540, 1260}, {{490, 1210}, {540, 1260}}},
        {{720, 960}, {{670, 910}, {720, 960}}},
        {{2000, 960}, {{1310, 910}, {1360, 960}}},  // a centred column
    };
    for (const bool isOff : {false, true}) {
        for (const auto& [window, expected] : cases) {
            // In the second round the view is off while the window changes, and has to catch up in
            // the one frame after it is switched on.
            screen.Get("View").SetActive(!isOff);
            screen.input.Resize(window);
            screen.RunFrames();
            screen.Get("View").SetActive(true);
            screen.RunFrames();
            EXPECT_EQ(screen.RectOf("Corner"), expected);
        }
    }

    screen.Get<RectTransform>("Corner").SetScreenPosition({700, 300});
    // The corner's pivot is at its own top right, so that is the point which lands on the given
    // position.
    EXPECT_EQ(screen.RectOf("Corner").max, Vec2(700, 300));
}

TEST(Canvas, InCameraSpaceKeepsItsCornerOnTheScreensCorner) {
    Yard yard;
    Camera& camera = yard.scene.Create("Camera").AddComponent<Camera>();
    const SceneObject& canvas = yard.AddFromText(R"({
        "components": {"RectTransform": {}, "Canvas": {"space": "camera", "planeDistance": 12}},
        "children": [{"components": {"RectTransform": {"anchor": "topRight"}}}]})");
    // Moved and tilted, so that a canvas which followed just the position or just the turn would
    // miss the corner.
    camera.Object().SetPosition({5, 20, -9});
    camera.Object().SetEulerAngles({50, 30, 0});
    yard.RunFrames();

    // The window is 540 by 960, and the third number is the distance from the camera, equal to
    // `planeDistance`.
    EXPECT_LT(Distance(camera.WorldToScreenPoint(canvas.Child(0)->Position()), {540, 960, 12}),
              0.1f);
}

TEST(Layout, NestedGroupsSettleInTheFrameOfTheChange) {
    Screen screen(R"({"name": "Column", "components": {
        "RectTransform": {"anchor": "topLeft", "size": [400, 0]},
        "Column": {"spacing": 10, "padding": 5, "align": "right", "fit": true}}, "children": [
            {"name": "First", "components": {"RectTransform": {"anchor": "topEdge", "size": [-10, 50]}}},
            {"name": "Row", "components": {"RectTransform": {"size": 40}, "Row": {"fit": true}}, "children": [
                {"name": "Icon", "components": {"RectTransform": {"size": 40}}},
                {"name": "Label", "components": {"RectTransform": {"size": 40}, "Text": {"fitWidth": true}}}]}]})");
    // The height is padding, first item, spacing, row and padding: 5 + 50 + 10 + 40 + 5 = 110.
    EXPECT_EQ(screen.RectOf("Column"), (Rect{{0, 1810}, {400, 1920}}));
    EXPECT_EQ(screen.RectOf("First"), (Rect{{5, 1865}, {395, 1915}}));
    // The label has no text and so no width yet. The row is as wide as the icon, and stands at the
    // right: 400 - 5 - 40 = 355.
    EXPECT_EQ(screen.RectOf("Icon"), (Rect{{355, 1815}, {395, 1855}}));

    screen.Get<Text>("Label").SetNumber(1234);
    screen.Get<RectTransform>("Row").SetSiblingIndex(0);
    screen.RunFrames();
    EXPECT_EQ(screen.RectOf("Label").max, Vec2(395, 1915));
    // The number widens the label, the row grows to the left with it, and the icon is pushed
    // along. All of that has to happen in one frame, although the row's width depends on its text
    // and the column on the row.
    EXPECT_LT(screen.RectOf("Icon").max.x, 320);

    screen.Get("Row").SetActive(false);
    screen.RunFrames();
    // A child that is off takes neither space nor spacing: 5 + 50 + 5 = 60.
    EXPECT_EQ(screen.RectOf("Column"), (Rect{{0, 1860}, {400, 1920}}));
}

TEST(Layout, GridFillsRowsAndFitterKeepsItsShape) {
    Screen screen(R"({"components": {
        "RectTransform": {"anchor": "bottomLeft", "size": [210, 0]}, "Grid": {"spacing": 10, "fit": true}},
        "children": [
            {"name": "A", "components": {"RectTransform": {"size": 100}}},
            {"name": "B", "components": {"RectTransform": {"size": 100}}},
            {"name": "C", "components": {"RectTransform": {"size": 100}}, "children": [
                {"name": "Wide", "components": {
                    "RectTransform": {"anchor": "fill"}, "AspectRatioFitter": {"aspectRatio": 2}}}]}]})");
    // Two cells of 100 and a gap of 10 fill the width of 210, so the third starts a second row and
    // the grid becomes 210 high.
    EXPECT_EQ(screen.RectOf("B"), (Rect{{110, 110}, {210, 210}}));
    // At twice as wide as high, 100 by 50 is the largest that fits the cell, centred between 25
    // and 75.
    EXPECT_EQ(screen.RectOf("Wide"), (Rect{{0, 25}, {100, 75}}));
}

TEST(Layout, DoesNotRunForAMoveOrAStillFrame) {
    Screen screen(R"({"name": "Row", "components": {"RectTransform": {"size": 300}, "Row": {}},
        "children": [{"name": "Item", "components": {"RectTransform": {"size": 100}}}]})");
    RectTransform& item = screen.Get<RectTransform>("Item");
    item.SetAnchoredPosition({7, 7});
    screen.Get<RectTransform>("Row").SetAnchoredPosition({50, 50});
    screen.RunFrames(2);
    // Had the row been laid out again, the item would be back in its place. Moving either of them
    // must not set that off.
    EXPECT_EQ(item.AnchoredPosition(), Vec2(7, 7));
}

}  // namespace
}  // namespace rebloom
