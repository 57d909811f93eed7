/*
 * Draws small scenes off screen and checks the colours of single pixels. The fixture aims a camera
 * at the world's origin; a test adds shapes, calls Draw, which also copies the frame into picture,
 * and then looks up world points with At or screen points with OnScreen. Both read the last
 * picture, so a change shows only after another Draw. Expected colours follow from plain mixing of
 * the colours involved.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/outline_effect.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/render/vignette.h"
#include "engine/window/input.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

// Each channel may differ by 3 of 255, for rounding. Alpha is not compared, and the hex text must
// be valid because the parsed result is used unchecked.
MATCHER_P(IsColor, hex, "") {
    const Pixel wanted = ToPixel(*ParseHexColor(hex));
    *result_listener << fmt::format("#{:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g),
                     std::abs(arg.b - wanted.b)}) <= 3;
}

/// Black emptiness under the game's camera angle, about 20 pixels to a metre, in a white sun.
class RendererTest : public testing::Test, protected Yard {
protected:
    void SetUp() override {
        std::string error;
        renderer = OffscreenRenderer::Open(error);
        ASSERT_TRUE(renderer) << error;
        scene.Get<Input>().Resize({240.0f, 320.0f});
        camera.backgroundColor = colors::black;
        camera.Object().SetEulerAngles({50.0f, 0.0f, 0.0f});
        // Moving back 30 along its own view direction leaves the camera looking straight at the
        // origin, in the middle of the picture.
        camera.Object().SetPosition(-camera.Object().Forward() * 30.0f);
        sun.color = colors::white;
        // This sun shines down and towards positive x, so the sides facing the camera are dim and
        // shadows fall to the right.
        sun.Object().SetEulerAngles({50.0f, 90.0f, 0.0f});
    }

    // Any content error fails the test, so a mistyped shape cannot pass as an empty picture.
    void TearDown() override { EXPECT_THAT(engine.GetContent().Errors(), testing::IsEmpty()); }

    // The text in more goes in front of another component, so it must end with a comma.
    MeshRenderer& AddShapes(std::string_view shapes, std::string_view more = "") {
        return *AddFromText(
                    fmt::format(
                        R"({{"components": {{{} "MeshRenderer": {{"model": {{"shapes": [{}]}}}}}}}})",
                        more, shapes))
                    .GetComponent<MeshRenderer>();
    }

    DrawStats Draw() {
        const DrawStats stats = renderer->Draw(scene);
        picture = renderer->ReadPixels();
        return stats;
    }

    // Screen points count upwards from the bottom and picture rows downwards from the top. A y of
    // 0 would name the row after the last, so it must be greater.
    Pixel OnScreen(Vec2 point) const { return picture.At(point.x, picture.height - point.y); }
    Pixel At(Vec3 point) const { return OnScreen(camera.WorldToScreenPoint(point)); }

    Camera& camera = scene.Create("Camera").AddComponent<Camera>();
    Light& sun = scene.Create("Sun").AddComponent<Light>();
    std::unique_ptr<OffscreenRenderer> renderer;
    Bitmap picture;
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraSaysAndTheNearerInFront) {
    AddShapes(
        R"({"plane": 1, "at": [3, 0, 4], "color": "#ff0000"}, {"plane": 3, "at": [-3, 0, 0], "color": "#0000ff"})");
    // The negative scale moves this plane from x 3 to -3 and reverses its winding; it must still
    // be drawn, in front of the blue one half a metre lower.
    AddShapes(R"({"plane": 1, "at": [3, 0.5, 0], "color": "#00ff00"})")
        .Object()
        .SetLocalScale({-1.0f, 1.0f, 1.0f});
    Draw();

    EXPECT_THAT(At({3.0f, 0.0f, 4.0f}), IsColor("#ff0000"));
    EXPECT_THAT(At({-3.0f, 0.5f, 0.0f}), IsColor("#00ff00"));
    EXPECT_THAT(At({-4.0f, 0.0f, 0.0f}), IsColor("#0000ff"));
    EXPECT_THAT(At({3.0f, 0.0f, -4.0f}), IsColor("#000000"));

    const Vec3 point = camera.WorldToScreenPoint({3.0f, 0.0f, 4.0f});
    // The picture's middle is at 120, 160, and a point to the right and farther away appears right
    // of it and above it.
    EXPECT_GT(point.x, 120.0f);
    EXPECT_GT(point.y, 160.0f);
    const Ray ray = camera.ScreenPointToRay(point);
    EXPECT_LT(Distance(ray.At(-ray.origin.y / ray.direction.y), {3.0f, 0.0f, 4.0f}), 1e-3f);
    // Twice the camera's position lies behind it, since it looks towards the origin.
    EXPECT_LT(camera.WorldToScreenPoint(camera.Position() * 2.0f).z, 0.0f);
}

TEST_F(RendererTest, MaterialColoursTheTwoTonesOfAllItsUsersButThoseThatOverrideIt) {
    // Both cubes name the same material, so setting its colours later reaches both, except where
    // the second has its own _Color.
    const char* cube = R"({"box": 2, "at": [0, 2, 0], "material": "materials/plain"})";
    Material& material = *AddShapes(cube).GetMaterial();
    MeshRenderer& other = AddShapes(cube);
    other.Object().SetPosition({3.0f, 0.0f, 0.0f});
    other.properties.SetColor("_Color", {0.0f, 1.0f, 0.0f});
    material.SetColor("_Color", {1.0f, 0.0f, 0.0f});
    material.SetColor("_ColorDim", {0.0f, 0.0f, 1.0f});
    Draw();

    // The cube spans heights 1 to 3: its top is lit and takes _Color, and its front takes
    // _ColorDim. Half the sunlight later turns 255 into 128, which is 80 in hex.
    EXPECT_THAT(At({0.0f, 3.0f, 0.0f}), IsColor("#ff0000"));
    EXPECT_THAT(At({0.0f, 2.0f, -1.0f}), IsColor("#0000ff"));
    EXPECT_THAT(At({3.0f, 3.0f, 0.0f}), IsColor("#00ff00"));

    sun.intensity = 0.5f;
    Draw();
    EXPECT_THAT(At({0.0f, 3.0f, 0.0f}), IsColor("#800000"));
}

TEST_F(RendererTest, AlphaTurnsOpaqueThingsToAshAndLetsTheGroundThroughTransparentOnes) {
    AddShapes(R"({"plane": 9, "color": "#ff0000"})").properties.color =
        colors::white.WithAlpha(0.0f);
    AddShapes(R"({"plane": 2, "at": [0, 1, 0], "material": "materials/veil"})").properties.color = {
        0.0f, 0.0f, 1.0f, 0.5f};
    Draw();

    EXPECT_THAT(At({3.0f, 0.0f, 0.0f}), IsColor("#4d4d4d"));
    // Half of the ash below, 77 in each channel, gives 38, or 26 in hex; half of full blue adds
    // 128 to the last channel and makes it a6.
    EXPECT_THAT(At({0.0f, 1.0f, 0.0f}), IsColor("#2626a6"));
}

TEST_F(RendererTest, TextureCoversTheModelUprightOrTilesTheWorld) {
    engine.GetContent().AddFile("flag.svg", R"(<svg width="16" height="16">
        <rect width="16" height="16" fill="#00f"/><rect width="8" height="8" fill="#f00"/></svg>)");
    MeshRenderer& floor = AddShapes(R"({"plane": 8, "material": {"texture": "flag.svg"}})");
    Draw();
    // The red quarter is the picture's upper left, so it must appear at the far left of the floor
    // and not at the near left.
    EXPECT_THAT(At({-2.0f, 0.0f, 2.0f}), IsColor("#ff0000"));
    EXPECT_THAT(At({-2.0f, 0.0f, -2.0f}), IsColor("#0000ff"));

    floor.properties.SetFloat("_TexScale_1", 4.0f);
    Draw();
    // The points at x -3 and 1 are one tile of 4 metres apart and match, while x 3 falls in the
    // other half of a tile.
    EXPECT_THAT(At({-3.0f, 0.0f, -1.0f}), IsColor("#ff0000"));
    EXPECT_THAT(At({1.0f, 0.0f, -1.0f}), IsColor("#ff0000"));
    EXPECT_THAT(At({3.0f, 0.0f, -1.0f}), IsColor("#0000ff"));
}

TEST_F(RendererTest, TileSeenFromAfarBlendsItsStripes) {
    engine.GetContent().AddFile("stripes.svg", R"(<svg width="16" height="16">
        <rect width="16" height="16" fill="#00f"/><rect width="8" height="16" fill="#f00"/></svg>)");
    MeshRenderer& floor = AddShapes(R"({"plane": 8, "material": {"texture": "stripes.svg"}})");
    // So many repeats put several stripes into each pixel, which must then show the average of red
    // and blue, not whichever stripe it happens to meet.
    floor.properties.SetFloat("_TexScale_1", 1024.0f);
    Draw();
    for (const Vec3& point : {Vec3(-2.0f, 0.0f, 2.0f), Vec3(1.0f, 0.0f, -1.0f)}) {
        const Pixel seen = At(point);
        EXPECT_NEAR(seen.r, 128, 16);
        EXPECT_NEAR(seen.b, 128, 16);
    }
}

TEST_F(RendererTest, WithNothingInTheWorldShowsTheBackgroundUnderTheScreen) {
    struct Stamp : Painter {
        void Paint(const PaintTarget& target) override {
            const auto corner = [&](float x, float y) {
                return DrawVertex{.position = {x, y, 0.0f}, .color = colors::white};
            };
            target.screen.AddQuad({}, {corner(0, 0), corner(20, 0), corner(20, 20), corner(0, 20)});
        }
    } stamp;
    // The stage is given the painter's address, so the painter has to live through each Draw that
    // follows.
    scene.Get<Stage>().painters.push_back(&stamp);
    camera.backgroundColor = {0.0f, 0.0f, 1.0f};
    Draw();
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#ffffff"));
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), IsColor("#0000ff"));

    SceneObject& plane = AddShapes(R"({"plane": 4, "color": "#ff0000"})").Object();
    Draw();
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), IsColor("#ff0000"));
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#ffffff"));

    // Far out of sight, the plane leaves the world empty to the eye again, and nothing of the last
    // frame may remain.
    plane.SetPosition({0.0f, 0.0f, 90.0f});
    camera.backgroundColor = {0.0f, 1.0f, 0.0f};
    Draw();
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), IsColor("#00ff00"));
}

TEST_F(RendererTest, ShadowsFallOnPavementsAwayFromTheSunAndNeverAddUp) {
    sun.shadowColor = {0.5f, 0.5f, 1.0f};
    // The pavement rises 0.12 above the ground, so a shadow laid at height 0 would be hidden
    // beneath it.
    AddShapes(R"({"box": [12, 0.12, 12], "on": [0, 0, 0]})");
    const char* tower = R"({"box": [2, 4, 2], "on": [0, 0, 0]})";
    MeshRenderer& first = AddShapes(tower, R"("BlobShadow": {"footprint": "box"},)");
    // Both towers stand in the same place, so their shadows coincide. The colour must be white
    // times the shadow colour once, 8080ff; applying it twice would give 4040ff.
    MeshRenderer& second = AddShapes(tower, R"("BlobShadow": {"footprint": "box"},)");
    Draw();
    EXPECT_THAT(At({1.7f, 0.0f, 0.0f}), IsColor("#8080ff"));
    EXPECT_THAT(At({-1.7f, 0.0f, 0.0f}), IsColor("#ffffff"));
    EXPECT_THAT(At({0.0f, 4.0f, 0.0f}), IsColor("#ffffff"));

    // A renderer that is off and an object of scale 0 must both stop casting.
    first.SetEnabled(false);
    second.Object().SetLocalScale(0.0f);
    Draw();
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), IsColor("#ffffff"));
}

TEST_F(RendererTest, OutlineSurroundsItsObjectWhereTheModeSays) {
    auto& outline = *AddShapes(R"({"plane": 4, "color": "#0000ff"})",
                               R"("OutlineEffect": {"color": "#ff000080", "width": 20},)")
                         .GetComponent<OutlineEffect>();
    // The black plane hangs above the right edge of the blue one and leaves the left edge open, so
    // the two sample points differ only in being covered.
    AddShapes(R"({"plane": 4, "at": [3, 1, -1], "color": "#000000"})");

    // The outline is half transparent red over black, which gives 800000 wherever it is drawn.
    const std::tuple<OutlineMode, const char*, const char*> cases[] = {
        {OutlineMode::whole, "#800000", "#800000"},
        {OutlineMode::visibleParts, "#800000", "#000000"},
        {OutlineMode::hiddenParts, "#000000", "#800000"}};
    for (const auto& [mode, inTheOpen, underCover] : cases) {
        outline.mode = mode;
        Draw();
        EXPECT_THAT(At({-2.15f, 0.0f, 0.0f}), IsColor(inTheOpen));
        EXPECT_THAT(At({2.15f, 0.0f, 0.0f}), IsColor(underCover));
        EXPECT_THAT(At({-1.85f, 0.0f, 0.0f}), IsColor("#0000ff"));
        EXPECT_THAT(At({-2.6f, 0.0f, 0.0f}), IsColor("#000000"));
    }
}

TEST_F(RendererTest, SmoothsEdgesAndDarkensOnlyTheCorners) {
    // Turned by 10 degrees, the edges cut across pixels, and smoothing shows as values between
    // black and white. Without it there would be next to none in that range.
    AddShapes(R"({"plane": 4, "turn": [0, 10, 0]})");
    Draw();
    const auto isBetween = [](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isBetween), 100);

    camera.backgroundColor = colors::white;
    scene.Create("Vignette").AddComponent<Vignette>();
    Draw();
    EXPECT_LT(picture.At(0, 0).r, 225);
    EXPECT_THAT(picture.At(120, 60), IsColor("#ffffff"));
}

/// A square in the bottom left corner of the screen, coloured by one point of its texture.
struct Badge : Painter {
    explicit Badge(Texture& texture) : texture(texture) {}

    void Paint(const PaintTarget& target) override {
        // All four corners share one uv and one grey, so the whole square shows a single point of
        // the texture.
        const auto corner = [&](float x, float y) {
            return DrawVertex{.position = {x, y, 0.0f}, .uv = uv, .grey = grey};
        };
        target.screen.AddQuad({&texture},
                              {corner(0, 0), corner(20, 0), corner(20, 20), corner(0, 20)});
    }

    Texture& texture;
    Vec2 uv{0.75f};
    float grey = 0.0f;
};

TEST_F(RendererTest, PaintsOnTheScreenWithTheLatestTexture) {
    // The badge's uv of 0.75 is the centre of the texel at 1, 1 in a texture of 2 by 2, the one
    // written below.
    Texture texture{Bitmap(2, 2), Texture::Sampling::Atlas};
    Badge badge(texture);
    scene.Get<Stage>().painters.push_back(&badge);
    Draw();
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#000000"));

    Bitmap red(1, 1);
    red.At(0, 0) = {255, 0, 0, 255};
    // Written after the texture has already been drawn once, so the new pixel must reach the next
    // frame.
    texture.Write(1, 1, red);
    Draw();
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#ff0000"));
    EXPECT_THAT(OnScreen({10.0f, 30.0f}), IsColor("#000000"));

    badge.grey = 1.0f;
    // The picture takes the new size, but the badge still covers the 20 pixels in the corner.
    scene.Get<Input>().Resize({100.0f, 50.0f});
    Draw();
    EXPECT_EQ(picture.width, 100);
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#4d4d4d"));
}

TEST_F(RendererTest, BlankPageShowsWhatIsWrittenBeforeAndAfterItIsFirstDrawn) {
    Texture page(64, 64, Texture::Sampling::Atlas);
    Bitmap patch(4, 4);
    std::ranges::fill(patch.pixels, Pixel{255, 0, 0, 255});
    // The patch covers 30 to 34 across and 2 to 6 down, so 32, 4 is its centre, away from the
    // blank pixels around it. The second patch is sampled the same way, at 32, 52.
    page.Write(30, 2, patch);
    Badge badge(page);
    badge.uv = Vec2(32.0f, 4.0f) / 64.0f;
    scene.Get<Stage>().painters.push_back(&badge);
    Draw();
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#ff0000"));

    std::ranges::fill(patch.pixels, Pixel{0, 255, 0, 255});
    page.Write(30, 50, patch);
    badge.uv = Vec2(32.0f, 52.0f) / 64.0f;
    Draw();
    EXPECT_THAT(OnScreen({10.0f, 10.0f}), IsColor("#00ff00"));
}

TEST_F(RendererTest, DifferentModelsShareOneCallAndWhatIsUnseenCostsNothing) {
    // Each cube has its own size, from 1 to 1.98, and so its own model. The second box in each
    // lies far to the right, so parts out of view must be left out even when the rest of their
    // model is seen.
    for (int i = 0; i < 50; ++i) {
        AddShapes(fmt::format(R"({{"box": {}, "at": [0, 2, 0]}}, {{"box": 1, "at": [90, 2, 0]}})",
                              1.0f + i / 50.0f));
    }
    // This sphere is behind the camera and must add neither a call nor a triangle.
    AddShapes(R"({"sphere": 1, "at": [0, 2, -90]})");

    const DrawStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 50 * 4);  // each cube's top and front
}

}  // namespace
}  // namespace rebloom
