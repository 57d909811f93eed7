/*
 * Runs the engine frame by frame until the goal is met, time is up or a fault is found. The driver
 * acts before a frame; after it come the count of wins, the caller's hook and the checks. Time is
 * counted in frames, so the speed of the machine has no say in it. Wins and progress carry over if
 * Run is called again.
 */
#include "tools/playtest/run/playtest.h"

#include "engine/engine.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/flow/location/locations.h"
#include "tools/playtest/drivers/driver.h"
#include "tools/playtest/drivers/screens.h"
#include "tools/playtest/run/state_checks.h"

namespace rebloom {
namespace {

constexpr int framesBetweenChecks = 25;

}  // namespace

std::optional<std::string> Playtest::Run(Driver& driver, const Goal& goal) {
    // Half a step less keeps rounding from adding a frame. With steps of 0.02 s, 10 s from frame 0
    // end at 9.99, after 500 frames. Without a limit the end is infinite.
    const double end = GameSeconds() + goal.seconds.value_or(HUGE_VAL) - Time::step / 2.0;
    const auto hasWonAll = [&] { return goal.levels > 0 && levelsWon >= goal.levels; };
    // The last win alone doesn't end the run: it goes on until the next screen of play, so the way
    // out of the win screen is tried too.
    while (GameSeconds() < end && !(hasWonAll() && FrontScreen(game).IsPlay())) {
        // The game starts up in its first frame: before that there is nothing to look at.
        if (game.GetTime().frame > 0) {
            driver.Act();
        }
        engine.RunFrame();
        FollowTheLevel();
        afterFrame();
        if (const std::optional<std::string> fault = FindFault(goal)) {
            return *fault + Whereabouts(driver);
        }
    }
    if (levelsWon < goal.levels) {
        return "out of time" + Whereabouts(driver);
    }
    return std::nullopt;
}

double Playtest::GameSeconds() const {
    constexpr double framesPerSecond = 50.0;
    return static_cast<double>(game.GetTime().frame) / framesPerSecond;
}

void Playtest::FollowTheLevel() {
    if (const Ref<Location> loaded = game.locations->loadedLocation; loaded && loaded != level) {
        level = loaded;
        isLevelWon = false;
        levelStart = GameSeconds();
    }
    // The win screen stays for many frames, and the flag lets only the first of them count.
    if (level && !isLevelWon && FrontScreen(game).IsWin()) {
        isLevelWon = true;
        ++levelsWon;
        onLevelWon(game.levels->current->id, GameSeconds() - levelStart);
    }
}

std::optional<std::string> Playtest::FindFault(const Goal& goal) {
    if (game.GetTime().frame % framesBetweenChecks != 0) {
        return std::nullopt;
    }
    const Scene& scene = game.GetScene();
    if (const SceneObject* lost = FindLostObject(scene)) {
        return fmt::format("\"{}\" is at no finite place", lost->PathFrom(scene.Root()));
    }
    // Any change counts as progress, even a drop, such as when a new level starts from nothing.
    if (level && level->CalculateProgress() != progress) {
        progress = level->CalculateProgress();
        lastProgressTime = GameSeconds();
    }
    if (goal.patience && GameSeconds() - lastProgressTime > *goal.patience) {
        return fmt::format("no progress since {:.0f} s", lastProgressTime);
    }
    return std::nullopt;
}

std::string Playtest::Whereabouts(const Driver& driver) const {
    // 0 stands for no current level. The progress is that of the last check, up to 24 frames old.
    const Level* current = game.levels->current;
    return fmt::format(", in level {} at {:.0f}%: {}", current ? current->id : 0, progress * 100.0f,
                       driver.Activity());
}

}  // namespace rebloom
