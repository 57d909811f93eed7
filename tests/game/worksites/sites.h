#pragma once

#include "engine/ecs/world.h"
#include "game/core/saves/saves.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "tests/support/playground.h"

namespace rebloom {

/// Flat ground with these objects, and far-off ruins that keep the level from being won.
inline std::string LevelWith(std::string_view objects) {
    return fmt::format(R"({{"template": "levels/flat", "children": [{}, {{
        "template": "worksites/test_site", "name": "FarSite", "position": [24, 0, 24],
        "components": {{"Ruins": {{"id": 99}}}}}}]}})",
                       objects);
}

/// "Site": three pieces, one lying on the other two, so far north of the player.
inline std::string SiteAt(float distance, std::string_view ruinsFields = "") {
    return fmt::format(R"({{"template": "worksites/test_site", "position": [0, 0, {}],
                            "components": {{"Ruins": {{{}}}}}}})",
                       distance, ruinsFields);
}

/// Workers who stand near enough to join the player.
inline constexpr std::string_view twoWorkers =
    R"({"template": "squad/worker", "copies": [[1, 0, -0.5], [-1, 0, -0.5]]})";

inline Ruins& Site(const Playground& play) {
    return play.Get<Ruins>("Site");
}

inline void SkipToPlot(Ruins& site) {
    Ruins::SaveData record;
    record.id = site.id;
    record.isBuildingCellBuilded = 1;
    site.SetSaveData(record);
}

}  // namespace rebloom
