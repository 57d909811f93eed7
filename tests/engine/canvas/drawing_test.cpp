/*
 * Draws canvases without a window and looks at single pixels, draw calls and atlas pages. `Draw`
 * makes sure of a camera, runs a frame so that changes are applied, renders the scene and keeps
 * the pixels, which `At` then reads around the middle of the screen. The atlas tests work without
 * a renderer and ask the atlas for sprites directly.
 */
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/picture.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class CanvasDrawing : public testing::Test {
protected:
    // A failed assertion here skips the test's body, which would otherwise use a renderer that
    // could not be opened.
    void SetUp() override { ASSERT_TRUE(renderer) << error; }

    DrawStats Draw(Screen& screen) {
        // A test that needs another background adds its own camera first.
        if (!Camera::Main(screen.scene)) {
            screen.scene.Create("Camera").AddComponent<Camera>().backgroundColor = colors::black;
        }
        screen.RunFrames();
        const DrawStats stats = renderer->Draw(screen.scene);
        picture = renderer->ReadPixels();
        return stats;
    }

    /// From the middle of the screen, with y up.
    Pixel At(int x, int y) const {
        // Rows count downwards from the top, so y is subtracted.
        return picture.At(picture.width / 2 + x, picture.height / 2 - y);
    }

    // Must be declared before `renderer`, whose initialiser passes it to `Open`.
    std::string error;
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Open(error);
    Bitmap picture;
};

TEST_F(CanvasDrawing, FillsFadesGreysAndClips) {
    Screen screen(R"({"name": "Group", "components": {
        "RectTransform": {"size": [400, 100]}, "CanvasGroup": {}, "GreyOut": {}, "Clip": {}}, "children": [
            {"name": "Red", "components": {
                "RectTransform": {"size": 200}, "Image": {"color": "#ff0000", "fillAmount": 0.25}}}]})");
    Draw(screen);
    // The square reaches from -100 to 100, and a quarter of it ends at x = -50, between the first
    // two points. The third is within the fill, but the group clips at y = 50.
    EXPECT_EQ(At(-60, 40), red);
    EXPECT_EQ(At(-40, 40), black);
    EXPECT_EQ(At(-60, 60), black);

    screen.Get<Image>("Red").fillDirection = FillDirection::clockwise;
    Draw(screen);
    // Clockwise from the top, a quarter covers the upper right and nothing below it.
    EXPECT_EQ(At(40, 40), red);
    EXPECT_EQ(At(40, -40), black);

    screen.Get<CanvasGroup>("Group").alpha = 0.5f;
    Draw(screen);
    // Half of 255 over black, with some room for rounding.
    EXPECT_NEAR(At(40, 40).r, 128, 2);

    screen.Get<GreyOut>("Group").effectFactor = 1.0f;
    Draw(screen);
    EXPECT_GT(At(40, 40).g, 0);
    // Grey means equal channels, and the check above makes sure that they are not simply black.
    EXPECT_EQ(At(40, 40).r, At(40, 40).g);
}

// The corners show what lies behind even in a renderer's first picture, which has no world.
TEST_F(CanvasDrawing, ASlicedPictureKeepsItsCorners) {
    Screen screen(R"({"components": {"RectTransform": {"size": [800, 400]},
        "Image": {"picture": "pictures/ui/rounded.svg", "fit": "slice", "color": "#ff0000"}}})");
    screen.scene.Create("Camera").AddComponent<Camera>().backgroundColor = {0.0f, 0.0f, 1.0f};
    Draw(screen);
    // The corner is at (400, 200). Three pixels in from both sides is still outside the curve,
    // while 35 pixels in along the top is already past it. A stretched picture would have wider
    // corners.
    EXPECT_EQ(At(397, 197), blue);
    EXPECT_EQ(At(365, 197), red);
    EXPECT_EQ(At(0, 0), red);
}

TEST_F(CanvasDrawing, TextPicturesAndPlainFillsShareOneDrawCall) {
    Screen screen(R"({"name": "View", "active": false, "children": [
        {"template": "ui/kit/backdrop"},
        {"template": "ui/kit/price"},
        {"template": "ui/kit/label", "components": {"Text": {"text": "Привет, world"}}},
        {"template": "ui/kit/panel"}]})");
    // Drawn with the view off, so that whatever the screen costs by itself does not count against
    // it.
    const int withoutView = Draw(screen).drawCalls;
    screen.Get("View").SetActive(true);
    EXPECT_EQ(Draw(screen).drawCalls, withoutView + 1);
}

TEST_F(CanvasDrawing, AWorldCanvasStandsWhereItsObjectIs) {
    Screen screen("");
    screen.AddFromText(R"({"position": [1, 0, 20], "scale": 0.01, "components": {
        "RectTransform": {"size": 100}, "Canvas": {"space": "world"}, "Image": {"color": "#ff0000"}}})");
    Draw(screen);
    // A size of 100 at scale 0.01 is one unit, so the canvas spans x from 0.5 to 1.5 and leaves
    // the middle of the screen free.
    EXPECT_EQ(At(180, 0), red);
    EXPECT_EQ(At(0, 0), black);
}

TEST(Atlas, StartsAfreshInPlaceOfGrowingForEver) {
    const Font font;
    Atlas atlas(font);
    const uint64_t firstPage = atlas.White().texture->Id();
    // So many large glyphs are more than a page can hold. Even then each sprite must lie within
    // the texture, where coordinates end at 1.
    for (char32_t character = U'A'; character < U'A' + 700; ++character) {
        const Sprite sprite = atlas.GetGlyph(character, 256.0f, GlyphLayer::Outline).sprite;
        ASSERT_LE(std::max(sprite.uv.max.x, sprite.uv.min.y), 1.0f);
    }
    // Ids are compared and not addresses, since a new texture may be given the address of an old
    // one. The page may change only in `BeginFrame`, because sprites handed out earlier in the
    // frame still point at it.
    EXPECT_EQ(atlas.White().texture->Id(), firstPage) << "sprites last for their frame";
    atlas.BeginFrame();
    EXPECT_NE(atlas.White().texture->Id(), firstPage);
}

TEST(Atlas, LargePicturesLeaveThePageToTheSmallOnes) {
    Screen screen(R"({"name": "Icon", "components": {
        "RectTransform": {}, "Image": {"picture": "pictures/icons/coin.svg"}}})");
    const Picture& picture = *screen.Get<Image>("Icon").picture;
    const Font font;
    Atlas atlas(font);
    const Texture* page = atlas.White().texture;
    for (const float side : {1400.0f, 1000.0f, 700.0f}) {
        // The scale is the wanted width over the picture's own, so these come out 1400, 1000 and
        // 700 pixels wide.
        EXPECT_NE(atlas.GetPicture(picture, side / picture.Size().x).texture, page);
    }
    EXPECT_EQ(atlas.GetPicture(picture, 1.0f).texture, page);
}

}  // namespace
}  // namespace rebloom
