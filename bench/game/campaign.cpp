/*
 * Runs the real game without a person at the controls, for benchmarks that need true levels.
 * Construction starts the game and waits for the first level; later switches are requested from
 * the game and then waited for by running frames. A whole campaign is played by a bot, with the
 * caller deciding how each frame of play is run.
 */
#include "bench/game/campaign.h"

#include "engine/base/files.h"
#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "tools/playtest/drivers/bot.h"

namespace rebloom {
namespace {

constexpr uint64_t campaignSeed = 1;
// In seconds of the game's own clock: two hours.
constexpr double longestCampaign = 2.0 * 60.0 * 60.0;

}  // namespace

// The data directory is declared before the game, so its path exists when the game is constructed,
// and it is removed only after the game is gone.
Campaign::Campaign()
    : running({.contentDirectories = {ProgramDirectory() / "content"},
               .dataDirectory = dataDirectory.Path(),
               .seed = campaignSeed}) {
    running.GetScene().Get<Preferences>().SetInt("launches", 1);  // no comic
    if (!running.Start()) {
        Panic("the game did not start");
    }
    AwaitLevel();
}

const std::vector<Level*>& Campaign::Levels() const {
    return GetGame().levels->levels->list;
}

void Campaign::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        GetEngine().RunFrame();
    }
}

void Campaign::Enter(Level& level) {
    GetGame().gameTransitions->DevFromGameToLevel(level);
    AwaitLevel();
}

bool Campaign::PlayThrough(const std::function<void()>& runFrame) {
    const Game& game = GetGame();
    Bot bot(game, campaignSeed);
    while (game.GetTime().now < longestCampaign) {
        bot.Act();
        // The callback must run a frame itself, since nothing else moves the clock on this branch,
        // and without that the loop would never end.
        if (game.win->allow && !game.gameTransitions->IsSwitching()) {
            runFrame();
        } else if (FrontScreen(game).IsWin() && game.levels->current == Levels().back()) {
            return true;
        } else {
            RunFrames(1);
        }
    }
    return false;
}

void Campaign::AwaitLevel() {
    // At least one frame runs before the conditions are tested, even when both already hold.
    do {
        RunFrames(1);
    } while (!GetGame().win->allow || GetGame().gameTransitions->IsSwitching());
}

}  // namespace rebloom
