/*
 * Runs a verb against a real game without touching the user's saves. Run makes a temporary
 * directory, copies the given saves into it and removes it at the end; Play starts the game on
 * that copy, enters the level if one was named, and then calls the verb's Ask. Waiting is done by
 * running frames until the game is playable.
 */
#include "tools/content/debug/play_verb.h"

#include <cstdlib>

#include "engine/content/content.h"
#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/core/running_game.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"

namespace rebloom {
namespace {

namespace fs = std::filesystem;

/// False if the switch that is under way leads to no playable level.
bool AwaitLevel(RunningGame& running) {
    constexpr int patience = 6000;  // frames
    const Game& game = running.GetGame();
    for (int frame = 0; frame < patience; ++frame) {
        // A frame runs before the first look, so a switch that was only just asked for is not
        // judged by the state before it.
        running.GetEngine().RunFrame();
        if (game.win->allow && !game.gameTransitions->IsSwitching()) {
            return true;
        }
    }
    return false;
}

bool EnterLevel(RunningGame& running, Level& level) {
    const Game& game = running.GetGame();
    // Starting the game may itself be leading to a level, so that has to settle before another
    // switch is asked for.
    if (!AwaitLevel(running)) {
        return false;
    }
    if (game.levels->current == &level) {
        return true;
    }
    game.gameTransitions->DevFromGameToLevel(level);
    // Being playable is not enough, since the wait could also end in another level.
    return AwaitLevel(running) && game.levels->current == &level;
}

}  // namespace

Verb::Usage PlayVerb::Playing(std::string name, std::string help, std::vector<Argument> arguments) {
    arguments.push_back(
        {"--data-dir", &dataDirectory, "The saves to start from; they stay as they are"});
    return {std::move(name), std::move(help), std::move(arguments)};
}

ExitCode PlayVerb::Run(const fs::path& contentDirectory) {
    std::error_code error;
    std::string copy = fs::temp_directory_path(error) / "rebloom-XXXXXX";
    // Replaces the X's in place, so from here on copy holds the directory's real name.
    if (!mkdtemp(copy.data())) {
        return Fail(exitFailed, "no temporary directory can be made");
    }
    if (!dataDirectory.empty()) {
        fs::copy(dataDirectory, copy, error);
    }
    const ExitCode code =
        error ? Fail(exitBadInput, fmt::format("{}: {}", dataDirectory, error.message()))
              : Play(contentDirectory, copy);
    // Play has returned, and its game is gone, before the directory goes. The exit code is already
    // settled, so reusing error here can't change it.
    fs::remove_all(copy, error);
    return code;
}

ExitCode PlayVerb::Play(const fs::path& contentDirectory, const fs::path& saves) {
    RunningGame running({.contentDirectories = {contentDirectory}, .dataDirectory = saves});
    // Has to be set before Start to have its effect on the way into the game.
    running.GetScene().Get<Preferences>().SetInt("launches", 1);  // skips the comic
    Content& content = running.GetEngine().GetContent();
    Level* level = levelName.empty() ? nullptr : content.LoadAsset<Level>(levelName);
    if (!running.Start()) {
        return exitBadInput;
    }
    running.GetEngine().RunFrame();
    if (level && !EnterLevel(running, *level)) {
        return Fail(exitFailed, fmt::format("{} did not become playable", levelName));
    }
    Ask(running.GetGame());
    return exitDone;
}

}  // namespace rebloom
