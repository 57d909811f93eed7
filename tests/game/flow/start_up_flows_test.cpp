/*
 * Follows a start-up until the level is running and checks the chain of events that it reports. A
 * first launch passes through the comic, skipped or watched; a later one goes to the first
 * unfinished region or on to the next city. Steps runs that path to its end, so a test that acts
 * on the comic does so before calling it. The Comic tests stop earlier and sample frames by hand.
 */
#include "engine/canvas/text.h"
#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"
#include "game/flow/comic/comic_samplers.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/rect_transform_mover.h"
#include "tests/game/flow/flow_support.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The events of a start-up, a technical one by its step's name.
std::vector<std::string> Steps(Playground& play) {
    EXPECT_TRUE(play.RunUntil([&] { return play->win->allow; }, 60s));
    // The second wait is for the transition's own end, whose step closes the lists below.
    FinishSwitch(play);
    std::vector<std::string> steps;
    for (const std::string& event : play.Events()) {
        const std::string name = event.substr(0, event.find(' '));
        if (name == "technical") {
            // An event reads as its name, a space and JSON. The text from the space on is parsed,
            // and step_name replaces the shared name.
            steps.push_back(Json::Parse(event.substr(name.size())).value()["step_name"].AsText());
        } else if (name != "ab_group") {
            steps.push_back(name);
        }
    }
    return steps;
}

TEST(FirstLaunch, ASkippedComicLeadsIntoTheFirstLevel) {
    Playground play("hamlet", FirstLaunch());
    play.Run(2s);
    play.Tap("ComicsView//Skip");
    // ElementsAre takes the whole list in order, so a step that is added, dropped or moved fails
    // here.
    EXPECT_THAT(
        Steps(play),
        ElementsAre("01_A_start_initial_transition", "intro_start", "02_A_before_comic_instantiate",
                    "03_A_before_comic_music_play", "04_A_before_comic_play",
                    "05_A_comic_was_skipped", "06_A_before_destroying_comic",
                    "07_A_before_determining_current_city_and_region_and_level",
                    "08_A_before_caching_data_from_cities", "09_A_before_loading_location",
                    "10_A_after_loading_location", "11_A_before_loading_player",
                    "12_A_after_loading_player", "13_A_before_hiding_reached_location_segments",
                    "14_A_before_fading_in_to_the_game", "15_A_before_comic_music_smooth_stop",
                    "intro_finish", "start_level", "16_A_finishing_transition"));
    EXPECT_THAT(play.Events("intro_finish"), ElementsAre(HasSubstr("skip")));
    // Searching inactive objects too shows that the comic is gone and not merely hidden.
    EXPECT_EQ(play.GetScene().Root().FindFirst<Comic>(Search::IncludeInactive), nullptr);

    play.Steer(south, 1s);
    EXPECT_LT(play.Player().z, -2.0f);
}

TEST(FirstLaunch, AWatchedComicTypesItsCaptionsLetterByLetter) {
    Playground play("hamlet", FirstLaunch());
    play->localization->SetLocalization("rus");
    const ComicText& caption = *AwaitComic(play).Object().FindFirst<ComicText>();
    const std::string whole = play->localization->GetText(caption.localizationKey);

    // Halfway through, the caption has to be a true beginning of the text, neither empty nor
    // whole.
    ASSERT_TRUE(play.RunUntil([&] { return caption.progress > 0.5f; }));
    EXPECT_NE(caption.text->GetText(), "");
    EXPECT_NE(caption.text->GetText(), whole);
    EXPECT_TRUE(whole.starts_with(caption.text->GetText()));
    EXPECT_TRUE(play.RunUntil([&] { return caption.text->GetText() == whole; }, 3s));

    EXPECT_THAT(Steps(play), Contains("05_A_comic_was_not_skipped"));
    EXPECT_THAT(play.Events("intro_finish"), ElementsAre(HasSubstr("view")));
}

TEST(FirstLaunch, AComicWithoutFramesCountsAsWatched) {
    Playground play("hamlet", FirstLaunch());
    // Without frames the comic has nothing to play and ends by itself, which isn't a skip.
    AwaitComic(play).frames.clear();
    EXPECT_THAT(Steps(play), Contains("05_A_comic_was_not_skipped"));
}

TEST(Comic, EarlierFramesStayCompleteAndLaterOnesWait) {
    Playground play("hamlet", FirstLaunch());
    Comic& comic = AwaitComic(play);
    const ComicFrame& second = *comic.frames[1];
    const float start = comic.frames[0]->GetLength();
    // Sample puts the whole comic at a moment, whatever was sampled before, so times may jump back
    // and forth. The position is returned by value, and the two sides of a comparison can be
    // sampled in either order.
    const auto placeOf = [&](int frame, float time) {
        comic.Sample(time);
        return comic.frames[frame]->mover->Target().AnchoredPosition();
    };
    const float end = comic.GetComicLength();

    // Frame 1 starts when frame 0 ends. Until then, even at time -1, it waits in one place.
    EXPECT_EQ(placeOf(1, start), placeOf(1, -1.0f));
    EXPECT_NE(placeOf(1, start + second.showDuration / 4.0f), placeOf(1, start));
    EXPECT_LT(glm::distance(placeOf(1, start + second.showDuration), placeOf(1, end)), 0.1f);
    EXPECT_EQ(placeOf(0, start), placeOf(0, end + 1.0f));
    EXPECT_EQ(placeOf(2, start + second.showDuration), placeOf(2, 0.0f));
}

TEST(Comic, SamplersShowTheirMomentWhenEditedWhileEnabledWithATarget) {
    Playground play("hamlet", FirstLaunch());
    // The flow leaves the comic at its start until the fade-in has ended.
    Comic& comic = AwaitComic(play);
    const auto placeOf = [&](int frame) {
        return comic.frames[frame]->mover->Target().AnchoredPosition();
    };
    const Vec2 waiting[] = {placeOf(0), placeOf(1)};
    auto& sampler = play.GetScene().Create("Sampler").AddComponent<ComicSampler>();
    sampler.time = comic.frames[0]->GetLength();
    auto& frameSampler = play.GetScene().Create("FrameSampler").AddComponent<ComicFrameSampler>();
    frameSampler.frame = *comic.frames[1];
    frameSampler.progress = 1.0f;
    // Neither sampler is enabled yet, so their settings change nothing.
    play.RunFrames();
    EXPECT_EQ(placeOf(0), waiting[0]);
    EXPECT_EQ(placeOf(1), waiting[1]);

    sampler.isEnabled = true;
    // Enabled but without a comic, the sampler leaves the frames alone.
    play.RunFrames();
    EXPECT_EQ(placeOf(0), waiting[0]);
    sampler.comic = comic;
    frameSampler.isEnabled = true;
    play.RunFrames();
    const Vec2 sampled[] = {placeOf(0), placeOf(1)};
    EXPECT_NE(sampled[0], waiting[0]);
    EXPECT_NE(sampled[1], waiting[1]);

    // Puts the comic back by hand. The samplers act on an edit, not in every frame, so it stays
    // there until time is changed.
    comic.Sample(0.0f);
    play.RunFrames();
    EXPECT_EQ(placeOf(0), waiting[0]);
    EXPECT_EQ(placeOf(1), waiting[1]);
    sampler.time = comic.GetComicLength();
    play.RunFrames();
    // Frame 0 is complete at the end of its own length and at the end of the comic alike, so both
    // moments give the same place.
    EXPECT_EQ(placeOf(0), sampled[0]);
}

TEST(LaterLaunch, ResumesInTheFirstUnfinishedRegion) {
    Playground play("hamlet",
                    {.laterLevels = {"hamlet", "hamlet"}, .store = [](Preferences& store) {
                         store.SetString("level_1", completedRecord);
                     }});
    // Of three levels the first is completed, so the game resumes in the second. The number 09_B
    // occurs twice, with two names.
    EXPECT_THAT(Steps(play),
                ElementsAre("01_B_before_showing_loading_screen", "02_B_before_loading_city",
                            "03_B_before_loading_city_progress_data",
                            "04_B_before_checking_for_current_city_full_completion",
                            "05_B_current_city_is_not_completed_so_proceeding_as_planned",
                            "06_B_before_unloading_city", "07_B_before_caching_data_from_cities",
                            "08_B_before_loading_location", "09_B_before_loading_player",
                            "09_B_before_creating_workers_from_upgrade",
                            "10_B_before_hiding_reached_location_segments",
                            "11_B_before_fading_in_to_the_game", "start_level",
                            "12_B_finishing_transition"));
    EXPECT_EQ(CurrentLevelId(play), 2);
}

TEST(LaterLaunch, ACompleteCityIsForgottenInTheFrameThatCountsIt) {
    Playground play(
        "hamlet", {.store = [](Preferences& store) { store.SetString("level_1", completedRecord); },
                   .waitsForLevel = false});
    // Stops as soon as either change shows. Both must then be there, so the old city's record is
    // never seen beside the new city's number.
    ASSERT_TRUE(play.RunUntil(
        [&] { return !play.Store().HasKey("level_1") || play.Store().GetInt("city") > 0; }));
    EXPECT_FALSE(play.Store().HasKey("level_1"));
    EXPECT_EQ(play.Store().GetInt("city"), 1);
    EXPECT_THAT(Steps(play), Contains("05_B_current_city_is_completed_so_loading_next_one"));
}

}  // namespace
}  // namespace rebloom
