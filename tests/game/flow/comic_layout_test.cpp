/*
 * Measures the comic page on screen after all its panels have appeared. Each language gets a
 * Playground of its own and plays until the last caption is fully typed; the window is then
 * resized through several shapes on that same page. At each shape the panels are checked one by
 * one while their rectangles are collected, and the Skip button and the outer margins are then
 * judged against the collection.
 */
#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/text.h"
#include "engine/window/input.h"
#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"
#include "game/ui/localization/localization_manager.h"
#include "tests/game/flow/flow_support.h"

namespace rebloom {
namespace {

// Gives the named part's place in window pixels, where y grows upwards.
Rect ScreenOf(const SceneObject& frame, std::string_view part) {
    return frame.Find(part)->GetComponent<RectTransform>()->ScreenRect();
}

/// With all four panels up, at every shape and in both languages: each caption is as wide as its
/// panel and typed at its full size, no panel covers another, the Skip button stands inside the
/// column of panels and clear of the last caption, and the page reaches from the top of the window
/// to the bottom.
TEST(Comic, ThePageReadsWellAtEveryShape) {
    for (const char* language : {"eng", "rus"}) {
        Playground play("hamlet", FirstLaunch());
        play->localization->SetLocalization(language);
        const Comic& comic = AwaitComic(play);
        const ComicText& last = *comic.frames.back()->Object().FindFirst<ComicText>();
        const std::string typed = play->localization->GetText(last.localizationKey);
        // Captions appear letter by letter, so the last one equals its whole text only when the
        // page is complete.
        ASSERT_TRUE(play.RunUntil([&] { return last.text->GetText() == typed; }, 20s));

        for (const Vec2& window :
             {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960), Vec2(1280, 800)}) {
            play.GetInput().Resize(window);
            play.RunFrames(2);
            const std::string where = fmt::format("{} at {}x{}", language, window.x, window.y);
            const RectTransform& skip = *comic.skipButton->Object().GetComponent<RectTransform>();
            // Window pixels for one layout unit, taken from the button's height on screen and in
            // the layout. If 80 units were drawn 40 pixels high it would be 0.5, and the gap of 30
            // units asked for below would be 15 pixels.
            const float pixelsPerUnit = skip.ScreenRect().Size().y / skip.Size().y;
            const Rect screen{{}, window};

            std::vector<Rect> taken;
            // Starts from a real border, because an empty rectangle at the origin would stretch
            // the column to the window's corner.
            Rect column = ScreenOf(comic.frames.front()->Object(), "Border");
            for (const Ref<ComicFrame>& frame : comic.frames) {
                const Rect border = ScreenOf(frame->Object(), "Border");
                const Rect art = ScreenOf(frame->Object(), "Window");
                const Rect caption = ScreenOf(frame->Object(), "Caption");
                const Text& words = *frame->Object().Find("Caption")->FindFirst<Text>();
                EXPECT_GE(caption.Size().x, 0.95f * art.Size().x) << where;
                EXPECT_GE(caption.min.x, border.min.x) << where;
                EXPECT_LE(caption.max.x, border.max.x) << where;
                // A text that had been shrunk to fit its box would report a smaller size than its
                // own.
                EXPECT_EQ(words.Arranged().FontSize(), words.size) << words.GetText() << where;
                EXPECT_GE(words.size * pixelsPerUnit, 19.5f) << where;

                // The caption is held to the border's width but may reach beyond it in height, so
                // the two together are what must not overlap.
                const Rect whole{glm::min(border.min, caption.min),
                                 glm::max(border.max, caption.max)};
                // Cutting a rectangle by the window leaves it unchanged only if it lies wholly
                // inside.
                EXPECT_EQ(whole.Intersection(screen), whole) << where;
                // Holds only the panels before this one, so each pair is compared once and no
                // panel meets itself.
                for (const Rect& other : taken) {
                    EXPECT_TRUE(whole.Intersection(other).IsEmpty())
                        << frame->Object().name << ' ' << where;
                }
                taken.push_back(whole);
                column = {glm::min(column.min, border.min), glm::max(column.max, border.max)};
            }

            const Rect button = skip.ScreenRect();
            EXPECT_GE(button.min.x, column.min.x) << where;
            EXPECT_LE(button.max.x, column.max.x) << where;
            EXPECT_GE(taken.back().min.y - button.max.y, 30.0f * pixelsPerUnit) << where;
            EXPECT_GE(button.min.y, 0.0f) << where;
            // At a height of 1260 the band may be 63 pixels, at 800 it may be 40.
            EXPECT_LE(button.min.y, 0.05f * window.y) << "the band below " << where;
            EXPECT_LE(window.y - taken.front().max.y, 0.05f * window.y)
                << "the band above " << where;
            EXPECT_THAT(OverflowingTexts(comic.Object()), testing::IsEmpty()) << where;
        }
    }
}

}  // namespace
}  // namespace rebloom
