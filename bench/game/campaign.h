#pragma once

#include <functional>

#include "game/core/running_game.h"
#include "tests/support/temporary_directory.h"

namespace rebloom {

class Character;
class Level;

/// The shipped game with a store on disk, started into its first level.
class Campaign {
public:
    Campaign();

    Engine& GetEngine() { return running.GetEngine(); }
    Game& GetGame() const { return running.GetGame(); }
    const std::vector<Level*>& Levels() const;
    Level& LargestLevel() const { return *Levels().back(); }

    void RunFrames(int count);
    /// Goes through the whole switch, until that level can be played.
    void Enter(Level& level);
    /// Lets the bot play up to the win of the last level, and says whether it got there. Each frame
    /// of play is left to `runFrame`; the screens and switches between levels are not.
    bool PlayThrough(const std::function<void()>& runFrame);

private:
    void AwaitLevel();

    TemporaryDirectory dataDirectory;
    RunningGame running;
};

}  // namespace rebloom
