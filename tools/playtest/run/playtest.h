#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"

namespace rebloom {

class Driver;
class Engine;
class Game;
class Location;

/// Runs a started game under a driver, counts its wins, and watches for NaNs and stalls.
class Playtest {
public:
    struct Goal {
        /// Ends once the level after so many wins has started; 0 for no such end.
        int levels = 0;
        std::optional<double> seconds;
        /// So many game seconds without any progress end the run as a failure.
        std::optional<double> patience = 600.0;
    };

    std::function<void(int levelId, double seconds)> onLevelWon = [](int, double) {};
    std::function<void()> afterFrame = [] {};

    Playtest(Engine& engine, const Game& game) : engine(engine), game(game) {}

    /// What went wrong, in words; none when the goal was met.
    std::optional<std::string> Run(Driver& driver, const Goal& goal);

    int LevelsWon() const { return levelsWon; }
    double GameSeconds() const;

private:
    void FollowTheLevel();
    std::optional<std::string> FindFault(const Goal& goal);
    std::string Whereabouts(const Driver& driver) const;

    Engine& engine;
    const Game& game;

    int levelsWon = 0;
    Ref<Location> level;
    bool isLevelWon = false;
    double levelStart = 0.0;
    float progress = 0.0f;
    double lastProgressTime = 0.0;
};

}  // namespace rebloom
