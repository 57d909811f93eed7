/*
 * Validates the city assets: preparing demands that references are filled in, while checking looks
 * inside the prefab.
 */
#include "game/core/city_assets.h"

#include "engine/content/findings.h"
#include "game/core/asset_lists.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_check.h"

namespace rebloom {

REGISTER_ASSET(assets::City);
REGISTER_ASSET(assets::Cities);

void assets::City::Prepare(Problems& problems) {
    problems.Require(cityPrefab.File(), "cityPrefab", "is needed");
}

void assets::City::Check(Problems& problems) const {
    // An empty reference is left to `Prepare` to report.
    if (const rebloom::City* map = cityPrefab.Get()) {
        Findings findings;
        CheckPlayable(*map, findings);
        // Passes the findings on under the field that names the map.
        findings.Blame("cityPrefab", problems);
    }
}

void assets::Cities::Prepare(Problems& problems) {
    RequireFilled(list, "list", problems);
}

}  // namespace rebloom
