#pragma once

#include "engine/base/ref.h"
#include "engine/engine.h"

namespace rebloom {

class Game;

/// An engine with the game's scene in it: all that a program needs besides a window and a loop.
///
///     RunningGame running(options);
///     // here: connect the window, the speakers, the device
///     if (running.Start()) { while (...) running.GetEngine().RunFrame(seconds); }
class RunningGame {
public:
    explicit RunningGame(const EngineOptions& options) : engine(options) {}

    /// Loads the scene with all that it names, and wakes it; the game starts up in the first frame.
    /// False, with one line in the log, over bad content or a data directory that is in use.
    [[nodiscard]] bool Start();

    Engine& GetEngine() { return engine; }
    Scene& GetScene() { return engine.GetScene(); }
    Game& GetGame() const { return *game; }

private:
    Engine engine;
    Ref<Game> game;
};

}  // namespace rebloom
