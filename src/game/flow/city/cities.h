#pragma once

#include "engine/scene/component.h"
#include "game/core/city_assets.h"

namespace rebloom {

class Game;
class Level;

/// Knows the cities, and which of them the player has come to.
class Cities : public Component {
public:
    assets::Cities* cities = nullptr;

    FIELDS(cities)

    void Init(Game& game);

    /// The saved city counter, wrapped into the list.
    int RepeatedCurrentCityIndex() const;
    /// -1 when no city has a region with that level.
    int GetCityIndexByLevel(const Level& level) const;
    /// Forgets every level of every city.
    void ClearProgress();

private:
    Ref<Game> game;
};

}  // namespace rebloom
