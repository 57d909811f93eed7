/*
 * Reads the command line into the options for the engine and the window. Defaults are worked out
 * first and bound to the flags, so parsing overwrites just what the user gave. A parse that ends
 * early yields an exit code instead.
 */
#include "app/options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/base/files.h"
#include "engine/window/screen_size.h"

namespace rebloom {
namespace {

/// A variable that is unset or holds a relative path counts for nothing.
std::filesystem::path DirectoryIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

std::filesystem::path DefaultDataDirectory() {
    const std::filesystem::path dataHome = DirectoryIn("XDG_DATA_HOME");
    // XDG_DATA_HOME=/data gives /data/rebloom; without it, HOME=/home/me gives
    // /home/me/.local/share/rebloom.
    return (dataHome.empty() ? DirectoryIn("HOME") / ".local/share" : dataHome) / "rebloom";
}

}  // namespace

std::variant<Options, ExitCode> ParseOptions(int argumentCount, char** arguments) {
    std::string dataDirectory = DefaultDataDirectory();
    std::string contentDirectory = ProgramDirectory() / "content";
    std::string size = "540x960";
    uint64_t seed = std::random_device()();

    CLI::App program("Rebloom: lead a crew that makes ruined towns green again.", "rebloom");
    program.add_option("--data-dir", dataDirectory, "Where progress is kept")
        ->capture_default_str();
    program.add_option("--content", contentDirectory, "The content directory")
        ->check(CLI::ExistingDirectory);
    program.add_option("--size", size, "Of the window, as WxH")
        ->check(ScreenSizeComplaint)
        ->capture_default_str();
    program.add_option("--seed", seed, "Makes chance repeat");
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help by throwing too; its exit code of 0 tells that apart
        // from bad input.
        return program.exit(error) == 0 ? exitDone : exitBadInput;
    }
    // The size is dereferenced untested, so ScreenSizeComplaint must refuse whatever
    // ParseScreenSize can't read.
    return Options{{.contentDirectories = {contentDirectory},
                    .dataDirectory = dataDirectory,
                    .seed = seed,
                    .isFixedClock = false},
                   *ParseScreenSize(size)};
}

}  // namespace rebloom
