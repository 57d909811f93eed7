/*
 * Registers four operation verbs that look through content objects and print what they find. One
 * compares the ids of a location's ruins, two count repeated resources in building prices, for
 * single ruins or across the levels of a list of cities, and one lists a grid's cells. Only the id
 * check reports through Edit; the others just print, so their findings are for a person to read.
 */
#include "game/core/city_assets.h"
#include "game/core/level.h"
#include "game/flow/city/city.h"
#include "game/flow/location/location.h"
#include "game/flow/location/quadrant.h"
#include "game/worksites/ruins/ruins.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

void CheckForRuinsDuplicatesIDs(Location& location, Edit& edit) {
    const std::vector<Ruins*> all = location.Object().FindAll<Ruins>(Search::IncludeInactive);
    bool isSound = true;
    for (const Ruins* first : all) {
        for (const Ruins* second : all) {
            // The &= still calls Require after a pair has failed, so one run reports every clash.
            // With ids 3, 5 and 3 the clash is met twice, as first with third and third with
            // first.
            isSound &= edit.Require(first == second || first->id != second->id,
                                    fmt::format("Duplicates founded: {} - {}", first->Object().name,
                                                second->Object().name));
        }
    }
    if (isSound) {
        fmt::print("No duplicates\n");
    }
}

const SceneObject& RootOf(const SceneObject& object) {
    const SceneObject* root = &object;
    // An object without a parent is its own root.
    while (root->Parent()) {
        root = root->Parent();
    }
    return *root;
}

/// Content loads only without repeats, since a repeated line would keep its building from ever
/// being finished; so this tells of each price that it has none.
void CheckForPriceDuplicates(Ruins& ruins, Edit&) {
    fmt::print("{} duplicates in {}\n", ruins.buildingPrice.CheckForDuplicates(),
               RootOf(ruins.Object()).name);
}

void CheckCitiesForPriceDuplicates(assets::Cities& cities, Edit& edit) {
    for (const assets::City* city : cities.list) {
        for (const Level* level : city->cityPrefab->RegionLevels()) {
            for (Ruins* ruins :
                 level->locationPrefab->Object().FindAll<Ruins>(Search::IncludeInactive)) {
                // Inactive ruins are counted too, and a price without repeats still prints its 0.
                CheckForPriceDuplicates(*ruins, edit);
            }
        }
    }
}

void editorGenerate(Quadrant& grid, Edit&) {
    // Must come before the loop, which reads the cells as they stand after it.
    grid.Generate();
    for (int index = 0; index < std::ssize(grid.cells); ++index) {
        const Vec3 center = grid.GetCellCenter(index);
        fmt::print("{}: {}, {}\n", index, center.x, center.z);
    }
}

REGISTER_OPERATION_VERB("check-ruins-ids", CheckForRuinsDuplicatesIDs,
                        "Lists the ruins of a level that share an id");
REGISTER_OPERATION_VERB("check-ruins-price-duplicates", CheckForPriceDuplicates,
                        "Counts the resources that each price of a template's ruins repeats");
REGISTER_OPERATION_VERB("check-price-duplicates", CheckCitiesForPriceDuplicates,
                        "Counts the repeated resources of each price in a list of cities");
REGISTER_OPERATION_VERB("generate-grid", editorGenerate,
                        "Lists the cells of a grid, each with its middle");

}  // namespace
}  // namespace rebloom
