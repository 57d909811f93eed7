/*
 * Turns the command line into PlaytestOptions, or into an exit code when there is nothing to run.
 * The parser writes straight into the options through references, and the rules that link several
 * options are applied after parsing.
 */
#include "tools/playtest/app/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/files.h"
#include "engine/window/screen_size.h"

namespace rebloom {

std::variant<PlaytestOptions, ExitCode> ParsePlaytestOptions(int argumentCount, char** arguments) {
    // The content directory must be in the list from the start, because "--content" is bound to
    // its first element.
    PlaytestOptions options{
        .engine = {.contentDirectories = {ProgramDirectory() / "content"}, .seed = 1}};
    Playtest::Goal& goal = options.goal;

    CLI::App program("Plays Rebloom without a window, on a fixed clock, as fast as it goes.",
                     "rebloom-playtest");
    program.add_option("--data-dir", options.engine.dataDirectory, "Where progress is kept")
        ->required();
    program.add_option("--content", options.engine.contentDirectories[0], "The content directory")
        ->check(CLI::ExistingDirectory);
    program.add_option("--seed", options.engine.seed, "One seed gives one run")
        ->capture_default_str();
    program.add_option("--driver", options.driver, "Who plays")
        ->check(CLI::IsMember({"bot", "idle", "monkey"}))
        ->capture_default_str();
    program.add_option("--levels", goal.levels, "Ends after so many wins; 1 without --seconds")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--seconds", goal.seconds, "Ends after so much game time")
        ->check(CLI::PositiveNumber);
    program.add_option("--shots", options.shotsDirectory, "Saves a picture of each screen there");
    std::string size = "540x960";
    program.add_option("--size", size, "Of the screen, as WxH")
        ->check(ScreenSizeComplaint)
        ->capture_default_str();
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // Asking for help also ends up here as an exception, but with exit code 0, so it counts as
        // done and not as bad input.
        return program.exit(error) == 0 ? exitDone : exitBadInput;
    }

    // The check on "--size" has passed by now, and the default has the same form, so there is a
    // value to take.
    options.screenSize = *ParseScreenSize(size);
    if (!goal.seconds) {
        // Without a time limit a goal of 0 wins would leave nothing to reach, so it becomes 1;
        // with "--seconds" it stays 0.
        goal.levels = std::max(goal.levels, 1);
    } else if (options.driver == "idle") {
        // An idle player makes no headway, so a timed run with one drops its patience.
        goal.patience.reset();
    }
    return options;
}

}  // namespace rebloom
