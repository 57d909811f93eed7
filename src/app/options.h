#pragma once

#include <variant>

#include "app/exit_code.h"
#include "engine/base/math.h"
#include "engine/engine.h"

namespace rebloom {

struct Options {
    EngineOptions engine;
    Vec2 windowSize;
};

/// The options, or the code to exit with once the help or a complaint has been printed.
std::variant<Options, ExitCode> ParseOptions(int argumentCount, char** arguments);

}  // namespace rebloom
