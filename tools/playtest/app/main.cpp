/*
 * Runs one playtest from the command line to its exit code. Play starts the game, hooks the win
 * message and the optional photographer onto the playtest, and lets a driver play until the goal
 * is met or the run is stuck. The summary follows either way, as a line of JSON on stdout, after
 * any win lines.
 */
#include <chrono>

#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/core/running_game.h"
#include "tools/playtest/app/options.h"
#include "tools/playtest/drivers/monkey.h"
#include "tools/playtest/run/photographer.h"
#include "tools/playtest/run/state_checks.h"

namespace rebloom {
namespace {

using Clock = std::chrono::steady_clock;

// A name other than "bot" or "monkey" gives the idle driver; the option parser has already turned
// unknown names away. The bot goes on its tour of screens only when pictures are wanted.
std::unique_ptr<Driver> MakeDriver(const PlaytestOptions& options, const Game& game) {
    if (options.driver == "bot") {
        return std::make_unique<Bot>(game, options.engine.seed, !options.shotsDirectory.empty());
    }
    if (options.driver == "monkey") {
        return std::make_unique<Monkey>(game, options.engine.seed);
    }
    return std::make_unique<IdleDriver>();
}

void PrintWin(int levelId, double seconds) {
    fmt::print("level {} won in {:.1f} minutes\n", levelId, seconds / 60.0);
    // Flushing shows each win at once, even when stdout is a pipe that would otherwise hold the
    // text back during a long run.
    std::fflush(stdout);
}

void PrintSummary(const Game& game, const Playtest& playtest, Clock::duration wallTime,
                  const Photographer* photographer) {
    fmt::print(R"({{"frames": {}, "gameSeconds": {:.2f}, "wallSeconds": {:.2f}, "levelsWon": {}, )"
               R"("errors": {}, "entities": {}, "stateHash": "{:016x}")",
               game.GetTime().frame, playtest.GameSeconds(),
               std::chrono::duration<double>(wallTime).count(), playtest.LevelsWon(),
               LoggedErrorCount(), game.GetWorld().EntityCount(), StateHash(game));
    // The object is still open here, so the peaks can be added when there are pictures; the last
    // print closes it.
    if (photographer) {
        fmt::print(R"(, "maxDrawCalls": {}, "maxTriangles": {})", photographer->Peak().drawCalls,
                   photographer->Peak().triangles);
    }
    fmt::print("}}\n");
}

ExitCode Play(const PlaytestOptions& options) {
    // Taken before the game is built, so the wall time includes loading.
    const Clock::time_point start = Clock::now();
    RunningGame running(options.engine);
    running.GetScene().Get<Input>().Resize(options.screenSize);
    if (!running.Start()) {
        // When the start fails, holding the data directory puts the blame on the input; not
        // holding it counts as a plain failure.
        return running.GetEngine().OwnsDataDirectory() ? exitBadInput : exitFailed;
    }
    const Game& game = running.GetGame();
    Playtest playtest(running.GetEngine(), game);
    playtest.onLevelWon = PrintWin;

    std::unique_ptr<Photographer> photographer;
    if (!options.shotsDirectory.empty()) {
        std::string error;
        if (!(photographer = Photographer::Open(options.shotsDirectory, error))) {
            LogError("Can't take pictures: {}", error);
            return exitFailed;
        }
        // The hook borrows `photographer` and `game` by reference, so both must stay alive until
        // Run returns.
        playtest.afterFrame = [&] { photographer->AfterFrame(game); };
    }

    // The driver is a temporary that lives until this statement ends, which covers the whole run.
    // An empty result means that the goal was met.
    const auto shortfall = playtest.Run(*MakeDriver(options, game), options.goal);
    if (shortfall) {
        fmt::print("stuck: {}\n", *shortfall);
    }
    PrintSummary(game, playtest, Clock::now() - start, photographer.get());
    // A run that reached its goal still fails if anything was logged as an error.
    return shortfall || LoggedErrorCount() > 0 ? exitFailed : exitDone;
}

}  // namespace
}  // namespace rebloom

int main(int argumentCount, char** arguments) {
    using namespace rebloom;
    const auto parsed = ParsePlaytestOptions(argumentCount, arguments);
    const PlaytestOptions* options = std::get_if<PlaytestOptions>(&parsed);
    return options ? Play(*options) : std::get<ExitCode>(parsed);
}
