/*
 * Verbs that put a question to a game and print its answer. Describe ties each command line
 * argument to a field, and Ask reads those fields, so it depends on the arguments having been
 * filled in. The first three verbs look up a single value; DebugLocation prints a series of facts
 * about the level it enters.
 */
#include "game/core/csv_config.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"
#include "tools/content/debug/play_verb.h"

namespace rebloom {
namespace {

// Asks the game's own settings table, so the answer is what the game itself would get for that key
// and default.
class DebugGetInt : public PlayVerb {
    Usage Describe() override {
        return Playing("debug-get-int", "Looks an integer up in the settings table",
                       {{"key", &debugKey, "Of the row"},
                        {"[default]", &debugDefaultValue, "For a missing row"}});
    }
    void Ask(Game& game) override {
        fmt::print("{}\n", game.csvConfig->GetInt(debugKey, debugDefaultValue));
    }

    std::string debugKey;
    // Stays 0 if no default is given, so a missing row and a row of 0 print the same. A default
    // such as -1 tells them apart.
    int debugDefaultValue = 0;
};

// Differs from the integer lookup in its getter and in the type of its default, which lets a
// fraction such as 0.5 through.
class DebugGetFloat : public PlayVerb {
    Usage Describe() override {
        return Playing("debug-get-float", "Looks a decimal up in the settings table",
                       {{"key", &debugKey, "Of the row"},
                        {"[default]", &debugDefaultFloatValue, "For a missing row"}});
    }
    void Ask(Game& game) override {
        fmt::print("{}\n", game.csvConfig->GetFloat(debugKey, debugDefaultFloatValue));
    }

    std::string debugKey;
    float debugDefaultFloatValue = 0.0f;
};

class DebugGetLevelIndex : public PlayVerb {
    Usage Describe() override {
        return Playing("debug-get-level-index", "Tells which experience level some points reach",
                       {{"points", &points, "In all"}});
    }
    // Takes the total of points, not those gained since the last level.
    void Ask(Game& game) override { fmt::print("{}\n", game.experience->GetLevelIndex(points)); }

    int points = 0;
};

// Prints the state of the loaded location next to what the saves hold, so that the two can be
// compared.
class DebugLocation : public PlayVerb {
    Usage Describe() override {
        return Playing("debug-location",
                       "Enters a level, and tells its progress, its record and its buildings",
                       {LevelArgument()});
    }

    void Ask(Game& game) override {
        // Dereferenced unchecked, as is the current level below, so the level must have been
        // entered before Ask is called.
        const Location& location = *game.locations->loadedLocation;
        Debug_Location_CalculateProgress(location);
        Debug_Location_SaveData_CalculateProgress(*game.levels->current, game);
        DebugSaveData(location);
        DebugFindFirstBuildingForSettlement(location);
        for (const Ref<Ruins>& ruins : location.ruins) {
            // Ruins without a building are left out, so the list may be shorter than that of the
            // ruins.
            if (const Building* building = ruins->GetBuilding()) {
                DebugSaveData(*building);
                DebugCompletionProcent(*building);
            }
        }
    }

    static void Debug_Location_CalculateProgress(const Location& location) {
        fmt::print("progress: {}\n", location.CalculateProgress());
    }
    // Works from the saved progress and the level's prefab rather than from the loaded location,
    // so its number can differ from the one printed before it.
    static void Debug_Location_SaveData_CalculateProgress(const Level& level, Game& game) {
        fmt::print("saved progress: {}\n", game.saves->GetLevelProgress(level).CalculateProgress(
                                               *level.locationPrefab, game));
    }
    static void DebugSaveData(const Location& location) {
        fmt::print("record: {}\n", ToJsonText(location.GetSaveData()));
    }
    static void DebugFindFirstBuildingForSettlement(const Location& location) {
        fmt::print("first building for settlement: {}\n",
                   location.FindFirstBuildingForSettlement());
    }
    // Chosen over the overload for locations by the type of its argument. It prints the id of the
    // ruins, as the completion line does, so the two lines can be matched.
    static void DebugSaveData(const Building& building) {
        fmt::print("building {} invested: {}\n", building.GetRuins().id,
                   ToJsonText(building.GetSaveData()));
    }
    static void DebugCompletionProcent(const Building& building) {
        fmt::print("building {} completion: {}\n", building.GetRuins().id,
                   building.CompletionProcent());
    }
};

// The classes are local to an unnamed namespace, so these lines are what makes them reachable from
// outside. A new verb needs one as well.
REGISTER_VERB(DebugGetInt);
REGISTER_VERB(DebugGetFloat);
REGISTER_VERB(DebugGetLevelIndex);
REGISTER_VERB(DebugLocation);

}  // namespace
}  // namespace rebloom
