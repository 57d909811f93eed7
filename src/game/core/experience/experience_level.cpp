/*
 * Turns authored experience levels and exchange offers into the numbers the game uses, and finds
 * them by id. `ExperienceLevel::Init` also initialises the offers of its level, so until it has
 * run the getters return their defaults, 0 for trade values and 1 for required points. The lookups
 * scan in list order and take the first match.
 */
#include "game/core/experience/experience_level.h"

#include "game/core/asset_lists.h"
#include "game/core/csv_config.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resource.h"

namespace rebloom {

REGISTER_ASSET(CollectableResourceExchanger);
REGISTER_ASSET(CollectableResourceExchangeOption);
REGISTER_ASSET(ExperienceLevel);
REGISTER_ASSET(ExperienceLevelsList);

void CollectableResourceExchangeOption::Option::Init(const Game& game) {
    fromValueValue = game.csvConfig->GetInt(fromValueKey, fromValue);
    toValueValue = game.csvConfig->GetInt(toValueKey, toValue);
}

void ExperienceLevel::Init(const Game& game, int index) {
    requiredExperiencePointsValue = game.csvConfig->GetInt(requiredExperiencePointsKey, 1);
    indexInList = index;
    // Levels may share an option, which is then initialised once per level. That is harmless,
    // because each pass overwrites the values from the same keys and numbers and adds nothing up.
    for (CollectableResourceExchangeOption* option : collectableResourceExchangeOptions) {
        option->firstButton.Init(game);
        option->secondButton.Init(game);
        option->thirdButton.Init(game);
    }
}

const CollectableResourceExchangeOption* ExperienceLevel::FindCollectableResourceExchangeOption(
    const CollectableResourceExchanger& exchanger) const {
    for (const CollectableResourceExchangeOption* option : collectableResourceExchangeOptions) {
        const CollectableResourceExchanger* named = option->collectableResourceExchanger;
        // An option without an exchanger is passed over. Ids are compared, not addresses, so two
        // assets with one id match.
        if (named && named->exchangerId == exchanger.exchangerId) {
            return option;
        }
    }
    return nullptr;
}

void ExperienceLevel::Prepare(Problems&) {
    // `Init` and the lookup dereference each option without a test and rely on the empty slots
    // being gone.
    std::erase(collectableResourceExchangeOptions, nullptr);
}

ExperienceLevel* ExperienceLevelsList::FindById(int id) const {
    const int index = IndexOf(id);
    return index >= 0 ? list[index] : nullptr;
}

int ExperienceLevelsList::IndexOf(int id) const {
    const auto level = std::ranges::find(list, id, &ExperienceLevel::experienceLevelId);
    return level != list.end() ? static_cast<int>(level - list.begin()) : -1;
}

void ExperienceLevelsList::Prepare(Problems& problems) {
    RequireFilled(list, "list", problems);
}

}  // namespace rebloom
