#pragma once

#include "engine/scene/component.h"
#include "game/core/city_assets.h"

namespace rebloom {

class City;
class Game;
class Level;

/// Knows the cities and which of them the player has come to, and loads that one's map.
class Cities : public Component {
public:
    assets::Cities* cities = nullptr;

    FIELDS(cities)

    Ref<City> loadedCity;

    void Init(Game& owner);

    /// The saved city counter, wrapped into the list.
    int RepeatedCurrentCityIndex() const;
    /// -1 when no city has a region with that level.
    int GetCityIndexByLevel(const Level& level) const;
    /// Where a new game begins: the last initial region of the first city.
    Level* FirstLevel() const;

    void LoadCity();
    void UnloadCity();
    /// Forgets every level of every city.
    void ClearProgress();

private:
    Ref<Game> game;
};

}  // namespace rebloom
