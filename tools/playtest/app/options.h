#pragma once

#include <variant>

#include "app/exit_code.h"
#include "engine/engine.h"
#include "engine/window/input.h"
#include "tools/playtest/run/playtest.h"

namespace rebloom {

struct PlaytestOptions {
    EngineOptions engine;
    std::string driver = "bot";
    Playtest::Goal goal;
    /// Empty for no pictures.
    std::filesystem::path shotsDirectory;
    Vec2 screenSize = Input::defaultScreenSize;
};

/// The options, or the code to exit with once the help or a complaint has been printed.
std::variant<PlaytestOptions, ExitCode> ParsePlaytestOptions(int argumentCount, char** arguments);

}  // namespace rebloom
