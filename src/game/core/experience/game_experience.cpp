/*
 * Works out experience points and the level they give, and reacts when the level changes. `Init`
 * builds the running totals that the level lookup compares against, and `CacheData` sums up the
 * cities so that the periodic check needn't walk their regions. `Update` then recalculates at
 * intervals, offers the upgrade button, announces a rise and lets trees regrow. Sums are kept in
 * 64 bits and saturated when stored.
 */
#include "game/core/experience/game_experience.h"

#include "engine/scene/required_fields.h"
#include "game/core/csv_config.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/level.h"
#include "game/core/saves/saves.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/location/locations.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/menus/rate_us_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {
namespace {

constexpr float checkInterval = 0.3f;  // real seconds

// Unlocked trees come back one after another, within two seconds.
constexpr int regrowthDelaySteps = 20;
constexpr float regrowthDelayStep = 0.1f;
constexpr float longOverdue = 999.0f;

}  // namespace

REGISTER_COMPONENT(GameExperience);

// Each level's threshold is the sum up to and including its own points: levels that need 10, 20
// and 30 get 10, 30 and 60. The index passed on is the position in the list, which `HasReached`
// and `GetProgressBarData` depend on.
void GameExperience::Init(Game& root) {
    game = root;
    int64_t total = 0;
    for (int index = 0; ExperienceLevel * level : levels->list) {
        level->Init(root, index++);
        total += level->RequiredExperiencePoints();
        level->requiredExperiencePointsIncludePreviousLevels = Saturate(total);
    }
}

void GameExperience::CacheData() {
    // Rebuilt from scratch, so a repeated call doesn't double the entries. A region completed
    // later is missing from the sums until the next call.
    cachedData.clear();
    for (const assets::City* city : game->cities->cities->list) {
        int64_t whole = 0;
        int64_t completed = 0;
        for (const Level* level : city->cityPrefab->RegionLevels()) {
            const int64_t points = level->ExperienceWorth(*game->csvConfig);
            whole += points;
            completed += game->saves->GetLevelProgress(*level).isCompleted ? points : 0;
        }
        cachedData.push_back({Saturate(whole), Saturate(completed)});
    }
}

int GameExperience::CalculateCurrentPoints() const {
    int64_t points = additionalPoints;
    if (!cachedData.empty()) {
        // Every completed city counts as much as the current one.
        const int counter = game->saves->cachedCity;
        // The counter can exceed the number of cities and then wraps. With three cities and a
        // counter of 4, the entry at index 1 is used; if it is worth 500 with 120 completed, this
        // adds 4 * 500 + 120 = 2120.
        const CityData& city = cachedData[RepeatIndex(counter, cachedData.size())];
        points += int64_t{std::max(counter, 0)} * city.rewardExperienceSum;
        points += city.completedRegionsSum;
    }
    if (const Ref<Location>& location = game->locations->loadedLocation) {
        for (const Ref<Ruins>& ruins : location->ruins) {
            const float earned = ruins->GetProgress() * ruins->buildingRewardExperience;
            // Each ruin is rounded down by itself before adding, so two ruins at 1.5 points give
            // 2, not 3.
            points += static_cast<int64_t>(std::floor(earned));
        }
    }
    return Saturate(points);
}

void GameExperience::UpdateCurrentPointsAndLevel() {
    // Restarting the timer here means that a direct call also puts off the next periodic check by
    // a full interval.
    timer = 0.0f;
    currentPoints = CalculateCurrentPoints();
    currentLevelIndex = GetLevelIndex(currentPoints);
}

// With thresholds 10, 30 and 60, 9 points give index 0, exactly 10 give index 1, and 60 or more
// stay at the last index, 2. The list must not be empty.
int GameExperience::GetLevelIndex(int points) const {
    for (const ExperienceLevel* level : levels->list) {
        if (points < level->requiredExperiencePointsIncludePreviousLevels) {
            return level->IndexInList();
        }
    }
    return GetLastLevel().IndexInList();
}

GameExperience::ProgressBarData GameExperience::GetProgressBarData(int points) const {
    const int index = GetLevelIndex(points);
    const ExperienceLevel& level = *levels->list[index];
    // The start of a level is the threshold of the one before. With thresholds 10, 30 and 60, 35
    // points show as 5 of 30. At the last level the points can exceed the requirement: 75 show as
    // 45 of 30.
    const int start =
        index > 0 ? levels->list[index - 1]->requiredExperiencePointsIncludePreviousLevels : 0;
    return {.currentLevelIndex = index,
            .currentPoints = points - start,
            .requiredPoints = level.RequiredExperiencePoints(),
            .totalCurrentPoints = points,
            .totalRequiredPoints = level.requiredExperiencePointsIncludePreviousLevels};
}

void GameExperience::RegenerateTrees() {
    // Trees that already have a regeneration timer or play their regrowth are filtered out, so the
    // repeated calls from `Update` leave them alone.
    const auto restingTrees = game->GetWorld()
                                  .Filter<components::Tree>()
                                  .With<components::TreeFollowsExperience>()
                                  .Without<components::TreeAutoRegenerationTimer>()
                                  .Without<components::TreeRegenerateAnimation>();
    for (auto [entity, resting] : restingTrees) {
        Tree& tree = *resting.value;
        if (!tree.wasReplacedByAliveTree && HasReached(tree.requiredExperienceLevel)) {
            // A whole number of steps is drawn for each tree, so a draw of 7 delays it by 0.7
            // seconds.
            const float delay = GetRandom().Range(0, regrowthDelaySteps + 1) * regrowthDelayStep;
            tree.AutoRegenerationTimer(delay, longOverdue);
        }
    }
}

void GameExperience::Update() {
    if (!game || !game->locations->loadedLocation) {
        return;
    }
    // Unscaled time keeps the check going while the game's time is slowed or stopped.
    timer += GetTime().unscaledDelta;
    if (timer <= checkInterval) {
        return;
    }
    // Must be read before the update, which overwrites it. If someone else has called
    // `UpdateCurrentPointsAndLevel` since the last check, the index has already moved and no
    // change is noticed here.
    const int oldIndex = currentLevelIndex;
    UpdateCurrentPointsAndLevel();
    if (currentLevelIndex != oldIndex) {
        OfferUpgrades();
    }
    // The first check only finds out where the player stands. Without the flag, going from the
    // initial index 0 to the level already earned would be announced as a rise.
    if (currentLevelIndex > oldIndex && firstCalculationSuccess) {
        AnnounceRise();
    }
    firstCalculationSuccess = true;
    RegenerateTrees();
}

void GameExperience::OfferUpgrades() {
    GameView& view = *game->ui->gameView;
    if (view.isShown && game->locations->loadedLocation->HasUpgraderBuilding() &&
        HasReached(game->gameConfig->requiredExperienceLevelForUpgradeButton)) {
        view.upgradesViewButton->mover->Show();
    }
}

void GameExperience::AnnounceRise() {
    // The index counts from 0 and the reported level from 1.
    game->metrica->exp_level(currentLevelIndex + 1);
    if (HasReached(game->gameConfig->rateUsLevel)) {
        game->ui->rateUsView->Show(game->gameConfig->rateUsShowDelay);
    }
}

void GameExperience::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

}  // namespace rebloom
