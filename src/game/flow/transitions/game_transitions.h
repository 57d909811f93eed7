#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class Level;

/// Owns every switch between the comic, the city map and a level. A starter runs its switch's first
/// step at once; while one switch runs, every other is refused. The map and a level are never
/// loaded together, and frame waits keep the heavy steps in frames of their own.
class GameTransitions : public Component {
public:
    void Init(Game& owner);
    bool IsSwitching() const { return isSwitching; }

    /// The first launch: the comic, then the first level.
    void InitialComic() { Begin(initialComic()); }
    /// A later launch: back into the saved city's level.
    void InitialTransition() { Begin(initialTransitionV2()); }

    /// From the map into the selected region.
    void ToGameTransition() { Begin(toGameTransition()); }
    void ToMainMenuTransition() { Begin(toMainMenuTransition()); }
    /// The saved city has been raised by now.
    void ToNextCity(int completedCityIndex) { Begin(toNextCity(completedCityIndex)); }

    void ToWinTransition() { Begin(toWinTransition()); }
    void FromWinToNextLevelTransition() { Begin(fromWinToNextLevelTransition()); }

    void ToDevWinTransition() { Begin(toDevWinTransition()); }
    /// The level in play starts afresh if it is the one asked for.
    void DevFromGameToLevel(Level& level);
    void DevToNextCity();

    void PlayStartVoice() { StartRoutine(playStartVoice()); }
    /// Reports a step of a start-up flow, with two quiet frames on either side.
    RoutineHandle TechnicalMetricaEvent(std::string step_name, int first_start);

private:
    void Begin(Routine transition);
    Routine run(Routine transition);

    // start_up_flows.cpp
    Routine initialComic();
    Routine showComic(bool& wasSkipped);
    Routine enterFirstLevel();
    Routine initialTransitionV2();
    Routine chooseSavedLevel();
    Routine enterSavedLevel();
    Routine reportFirstLaunch(const char* step) { return technicalMetricaEvent(step, 1); }
    Routine reportLaterLaunch(const char* step) { return technicalMetricaEvent(step, 0); }

    // map_switches.cpp
    Routine toGameTransition();
    Routine enterChosenLevel();
    Routine toMainMenuTransition();
    Routine leaveLevel(const char* result);
    Routine toNextCity(int completedCityIndex);
    Routine revealMap();
    Routine devFromGameToLevel(Level& level);

    // win_switches.cpp
    Routine toWinTransition();
    Routine toDevWinTransition();
    Routine celebrate(int framesBeforeLights);
    Routine fromWinToNextLevelTransition();
    Routine chooseNextLevel();
    Routine enterNextLevel();

    Routine playStartVoice();
    Routine silenceMainTheme();
    Routine technicalMetricaEvent(std::string step_name, int first_start);

    Ref<Game> game;
    bool isSwitching = false;
};

}  // namespace rebloom
