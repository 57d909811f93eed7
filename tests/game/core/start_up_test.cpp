/*
 * Starts the game, or only the part under test, from prepared preferences and content, and checks
 * what a start accepts, replaces or refuses. The `store` callback of a Playground fills the
 * preferences before the game reads them, and Restart shows what lasts into the next run. The
 * cases about missing references work on an engine's content directly and look at the errors it
 * gives.
 */
#include <climits>

#include "engine/audio/audio_mixer.h"
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "game/core/game_user_id.h"
#include "game/core/saves/settings.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Does not wait for a level, so a test can look at the game while it is still starting.
PlaygroundOptions Storing(std::function<void(Preferences&)> store) {
    return {.store = std::move(store), .waitsForLevel = false};
}

TEST(StartUp, TheLaunchCounterChoosesTheFirstFlow) {
    // A count below zero is treated as zero, so -5 becomes 1, and INT_MAX stays where it is
    // instead of overflowing. Zero or less leads to the first flow, anything above to the other.
    const struct {
        int before;
        int after;
        std::string firstStep;
    } cases[] = {{0, 1, "01_A"}, {-5, 1, "01_A"}, {3, 4, "01_B"}, {INT_MAX, INT_MAX, "01_B"}};
    for (const auto& launch : cases) {
        Playground play("flat",
                        Storing([&](auto& store) { store.SetInt("launches", launch.before); }));
        play.RunFrames(20);

        EXPECT_EQ(play.Store().GetInt("launches"), launch.after);
        EXPECT_THAT(play.Events("technical").at(0), HasSubstr(launch.firstStep));
    }
}

TEST(StartUp, ReplacesAnUnusableIdentityOnceAndThenKeepsIt) {
    Playground play("flat", Storing([](Preferences& store) {
                        // Neither value is usable: the identity is blank, and the date has words
                        // after it. Both are replaced at the start, and the restart must find the
                        // same replacements.
                        store.SetString("userId", "  ");
                        store.SetString("GameFirstLaunchDateTime", "2020-01-01T00:00:00 or so");
                    }));
    const std::string id = play->userId->Value();
    const auto firstLaunch = play->firstLaunchDateTime.Value();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(play.Store().GetString("GameFirstLaunchDateTime"),
                MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{7}[+-][0-9]{2}:[0-9]{2}"));

    play.Restart();
    EXPECT_EQ(play->userId->Value(), id);
    EXPECT_EQ(play->firstLaunchDateTime.Value(), firstLaunch);
}

TEST(StartUp, ReadsAFirstLaunchFromAnotherTimeZone) {
    Preferences store;
    store.SetString("GameFirstLaunchDateTime", "1970-01-02T05:30:01.2500000+05:30");
    GameFirstLaunchDateTime firstLaunch;
    firstLaunch.Init(store);

    // 05:30:01.25 at an offset of +05:30 is 00:00:01.25 UTC on the second of January, which is 24
    // h and 1250 ms after the epoch.
    EXPECT_EQ(firstLaunch.Value().time_since_epoch(), 24h + 1250ms);
}

TEST(StartUp, StopsOverAMissingManagerWithOneLine) {
    RunningGame running({.contentDirectories = {ProgramDirectory() / "content"}});
    Content& content = running.GetEngine().GetContent();
    // The real scene must be copied before the next call takes over its name, since the new
    // scene.json uses that copy as its template and only empties `win`.
    content.AddFile("whole.json", *ReadFile(*content.PathOf("scene.json")));
    content.AddFile("scene.json",
                    R"({"template": "whole", "components": {"Game": {"win": null}}})");
    const LogCapture log;

    EXPECT_FALSE(running.Start());
    EXPECT_THAT(log.Lines(LogLevel::Error), testing::ElementsAre(HasSubstr("win: is needed")));
}

TEST(StartUp, StopsOverAManagerWithoutItsData) {
    Engine engine({.contentDirectories = {ProgramDirectory() / "content"}});
    Content& content = engine.GetContent();
    content.AddFile(
        "bare.json",
        R"({"template": "game/core", "components": {"GameExperience": {"levels": null}}})");
    content.LoadTemplate("bare");

    EXPECT_THAT(content.Errors(), testing::ElementsAre(HasSubstr("levels: is needed")));
}

TEST(Settings, StartOnAndSurviveARestart) {
    Playground play("flat", {.waitsForLevel = false});
    EXPECT_TRUE(play->settings->vibro && play->settings->sound);
    // The vibration setting is written at the first start, while sound gets no key until something
    // changes it; both count as on.
    EXPECT_EQ(play.Store().GetInt("vibration"), 1);
    EXPECT_FALSE(play.Store().HasKey("sound"));

    play->settings->VibrationSwitch();
    play->settings->SoundSwitch();
    play.Restart();
    EXPECT_FALSE(play->settings->vibro || play->settings->sound);
    EXPECT_EQ(play.GetScene().Get<AudioMixer>().Volume(), AudioMixer::silence);
}

}  // namespace
}  // namespace rebloom
