/*
 * Turns the saved city counter into an entry of the city list and keeps one instance of that
 * city's map at a time. Questions about levels are answered from the templates, so they need no
 * loaded city. Init must come first, since the saves are reached through the game it stores.
 */
#include "game/flow/city/cities.h"

#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/core/saves/saves.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"

namespace rebloom {

REGISTER_COMPONENT(Cities);

void Cities::Init(Game& owner) {
    LogInfo("Cities.Init()");
    game = owner;
}

int Cities::RepeatedCurrentCityIndex() const {
    return RepeatIndex(game->saves->City(), static_cast<int>(cities->list.size()));
}

int Cities::GetCityIndexByLevel(const Level& level) const {
    for (int index = 0; index < std::ssize(cities->list); ++index) {
        if (std::ranges::count(cities->list[index]->cityPrefab->RegionLevels(), level.id,
                               &Level::id) > 0) {
            return index;
        }
    }
    return -1;
}

Level* Cities::FirstLevel() const {
    Level* level = nullptr;
    const SceneObject& map = cities->list.front()->cityPrefab->Object();
    for (const CityRegion* region : map.FindAll<CityRegion>(Search::IncludeInactive)) {
        level = region->initialRegion ? region->level : level;
    }
    // Null when the first city has no initial region.
    return level;
}

void Cities::LoadCity() {
    // Overwrites the reference without destroying the former map, so UnloadCity comes before a
    // second load.
    loadedCity = GetScene().Instantiate(cities->list[RepeatedCurrentCityIndex()]->cityPrefab);
    loadedCity->Init(*game);
}

void Cities::UnloadCity() {
    // The reference is emptied before the map is destroyed, which makes a repeated call do
    // nothing.
    if (const Ref<City> city = std::exchange(loadedCity, nullptr)) {
        city->Object().Destroy();
    }
}

void Cities::ClearProgress() {
    for (const assets::City* city : cities->list) {
        for (const Level* level : city->cityPrefab->RegionLevels()) {
            game->saves->ClearLevel(*level);
        }
    }
}

}  // namespace rebloom
