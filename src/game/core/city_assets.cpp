#include "game/core/city_assets.h"

#include "game/core/asset_lists.h"
#include "game/flow/city/city.h"

namespace rebloom {

REGISTER_ASSET(assets::City);
REGISTER_ASSET(assets::Cities);

void assets::City::Prepare(Problems& problems) {
    problems.Require(cityPrefab.File(), "cityPrefab", "is needed");
}

void assets::Cities::Prepare(Problems& problems) {
    RequireFilled(list, "list", problems);
}

}  // namespace rebloom
