#include "engine/canvas/text.h"
#include "engine/render/offscreen_renderer.h"
#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/rect_transform_mover.h"
#include "tests/game/flow/flow_support.h"

namespace rebloom {
namespace {

/// How far a pixel may stray from the colour that it should have.
constexpr int tolerance = 6;

Pixel PixelAt(const Bitmap& picture, Vec2 point) {
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

bool IsNear(Pixel shown, Vec3 wanted) {
    return std::abs(shown.r - wanted.r) <= tolerance && std::abs(shown.g - wanted.g) <= tolerance &&
           std::abs(shown.b - wanted.b) <= tolerance;
}

/// Whether `shown` is `behind` with `ink` laid over it at some opacity.
bool IsInkOver(Pixel shown, Pixel behind, Pixel ink) {
    const Vec3 from(behind.r, behind.g, behind.b);
    const Vec3 to(ink.r, ink.g, ink.b);
    const Vec3 reach = glm::abs(to - from);
    const int channel = reach.x >= std::max(reach.y, reach.z) ? 0 : (reach.y >= reach.z ? 1 : 2);
    const float opacity = reach[channel] < tolerance
                              ? 0.0f
                              : (Vec3(shown.r, shown.g, shown.b)[channel] - from[channel]) /
                                    (to[channel] - from[channel]);
    return opacity >= -0.03f && opacity <= 1.03f &&
           IsNear(shown, glm::mix(from, to, std::clamp(opacity, 0.0f, 1.0f)));
}

/// The first launch's comic at its first panel, drawn by a renderer that has drawn nothing before,
/// as the window's first picture is.
class ComicPicture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer) << error;
        const Comic& comic = AwaitComic(play);
        caption = comic.frames[0]->Object().Find("Caption")->GetComponent<RectTransform>();
        const ComicText& typed = *caption->Object().FindFirst<ComicText>();
        const std::string whole = play->localization->GetText(typed.localizationKey);
        const RectTransformMover& skipMover = play.Get<RectTransformMover>("ComicsView//Skip");
        ASSERT_TRUE(play.RunUntil([&] {
            return typed.text->GetText() == whole && !skipMover.isHidden && !skipMover.isMoving;
        }));
        skip = skipMover.Object().GetComponent<RectTransform>();
    }

    Bitmap Draw() {
        renderer->Draw(play.GetScene());
        return renderer->ReadPixels();
    }

    /// Every pixel of the box is what shows without `words`, or the words' colour over it; and the
    /// box's corners, which are round, show what lies behind the whole `panel`.
    void ExpectShowsWhatLiesBehind(RectTransform& panel, const Text& words) {
        const Rect box = panel.ScreenRect();
        const Bitmap shown = Draw();
        words.Object().SetActive(false);
        const Bitmap unwritten = Draw();
        panel.Object().SetActive(false);
        const Bitmap empty = Draw();
        panel.Object().SetActive(true);
        words.Object().SetActive(true);

        const Pixel ink = ToPixel(words.color);
        int strays = 0;
        for (float y = std::ceil(box.min.y); y < box.max.y; ++y) {
            for (float x = std::ceil(box.min.x); x < box.max.x; ++x) {
                const Vec2 point(x, y);
                strays += !IsInkOver(PixelAt(shown, point), PixelAt(unwritten, point), ink);
            }
        }
        EXPECT_EQ(strays, 0) << "pixels around the letters of " << panel.Object().name;

        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec2 point = box.At(corner) + (Vec2(1.0f) - 2.0f * corner) * 1.5f;
            const Pixel behind = PixelAt(empty, point);
            EXPECT_TRUE(IsNear(PixelAt(shown, point), Vec3(behind.r, behind.g, behind.b)))
                << "the corner of " << panel.Object().name << " at " << point.x << ", " << point.y;
        }
    }

    Playground play{"hamlet", FirstLaunch()};
    std::string error;
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Open(error);
    RectTransform* caption = nullptr;
    RectTransform* skip = nullptr;
};

TEST_F(ComicPicture, ACaptionShowsThePictureAroundItsLettersAndCorners) {
    ExpectShowsWhatLiesBehind(*caption, *caption->Object().FindFirst<Text>());
}

TEST_F(ComicPicture, TheSkipButtonShowsThePageAroundItsLettersAndCorners) {
    ExpectShowsWhatLiesBehind(*skip, *skip->Object().FindFirst<Text>());
}

}  // namespace
}  // namespace rebloom
