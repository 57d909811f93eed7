/*
 * Loads the shipped content into a running game and checks the balance of its levels rather than
 * fixed numbers. The tests walk from cities and levels to the ruins in each location prefab and
 * add up rewards and prices. The price rule combines three helpers: what never runs out, what can
 * be traded for wood, and when a site can be reached.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "game/core/city_assets.h"
#include "game/core/csv_config.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/core/running_game.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/location/location.h"
#include "game/flow/segments/location_segment.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "tests/support/temporary_directory.h"

namespace rebloom {
namespace {

/// What must stay true of the shipped levels however they are tuned.
class ShippedCampaign : public testing::Test {
protected:
    void SetUp() override {
        // Nothing below works without a started game, so a failure here ends the test before its
        // body runs.
        ASSERT_TRUE(running.Start());
        running.GetEngine().RunFrame();
    }

    Game& GetGame() const { return running.GetGame(); }

    /// Whether the site offers the resource for wood, at every experience level.
    bool SellsForWood(const Ruins& site, const CollectableResource& resource) const {
        // Must come first, as only for exchangers is the building's exchanger followed below.
        if (!site.IsExchanger()) {
            return false;
        }
        const auto isSuchATrade = [&](const CollectableResourceExchangeOption::Option& trade) {
            // Trades that need an ad do not count, because a player must be able to pay without
            // watching one.
            return !trade.onlyForAds && trade.toResource == &resource &&
                   trade.fromResource->resourceName == "wood";
        };
        // One level without the trade is enough to fail: a player at that level would be stuck. A
        // level with no entry for this exchanger gives null and fails as well.
        return std::ranges::all_of(GetGame().experience->levels->list, [&](const auto* level) {
            const auto* trades = level->FindCollectableResourceExchangeOption(
                *site.buildingPrefab->buildingExchanger->collectableResourceExchanger);
            return trades &&
                   (isSuchATrade(trades->firstButton) || isSuchATrade(trades->secondButton));
        });
    }

private:
    TemporaryDirectory directory;
    // Uses the path of the directory above, so it is declared after it and destroyed before it.
    RunningGame running{{.contentDirectories = {ProgramDirectory() / "content"},
                         .dataDirectory = directory.Path()}};
};

/// Trees regrow, and wood stands in for rubble once that has run out.
bool NeverRunsOut(const CollectableResource& resource) {
    return resource.resourceName == "wood" || resource.resourceName == "rubble";
}

/// The index of the experience level at which a site can be walked to.
int OpensAt(const SceneObject& location, const Ruins& site) {
    // The first segment that contains the site decides.
    for (const LocationSegment* segment : location.FindAll<LocationSegment>()) {
        if (segment->IsPointInsideTriangles(site.Position())) {
            return segment->requiredLevel->IndexInList();
        }
    }
    // A site outside every segment is open from the first level on.
    return 0;
}

// Each completed city counts as much as the current one, so a cheaper city would take points away.
TEST_F(ShippedCampaign, AllCitiesAreWorthTheSameExperience) {
    std::vector<int> worths;
    for (const assets::City* city : GetGame().cities->cities->list) {
        // The reference stays valid because nothing is added to the vector until the next city.
        int& worth = worths.emplace_back(0);
        for (const Level* level : city->cityPrefab->RegionLevels()) {
            for (const Ruins* site : level->locationPrefab->Object().FindAll<Ruins>()) {
                // The key is looked up in the settings table; a reward without a usable number
                // counts as 1.
                worth += GetGame().csvConfig->GetInt(site->buildingRewardExperienceKey, 1);
            }
        }
    }
    // Compares with a list of the same length filled with the first city's worth, so a failure
    // shows the worths of all cities.
    EXPECT_EQ(worths, std::vector(worths.size(), worths.front()));
}

TEST_F(ShippedCampaign, EveryPriceCanBePaidByChoppingTrees) {
    for (const Level* level : GetGame().levels->levels->list) {
        const SceneObject& location = level->locationPrefab->Object();
        const auto sites = location.FindAll<Ruins>();
        for (const Ruins* site : sites) {
            for (const auto& line : site->buildingPrice.prices) {
                const CollectableResource& resource = *line.collectableResource;
                const auto supplies = [&](const Ruins* seller) {
                    // The seller must be in the same location and open no later than the site that
                    // needs the resource. If a house opens at index 2, a seller at 2 will do, but
                    // one at 3 will not.
                    return SellsForWood(*seller, resource) &&
                           OpensAt(location, *seller) <= OpensAt(location, *site);
                };
                // An exchanger may itself cost only wood or rubble. Otherwise two exchangers could
                // each need what the other sells, and neither could be built.
                EXPECT_TRUE(NeverRunsOut(resource) ||
                            (!site->IsExchanger() && std::ranges::any_of(sites, supplies)))
                    << "level " << level->id << ", ruins " << site->id << ": "
                    << resource.resourceName;
            }
        }
    }
}

// The first level teaches building, so its heaps alone pay for all of its houses.
TEST_F(ShippedCampaign, TheFirstLevelsHeapsPayForItsHousesWithRoomToSpare) {
    const CollectableResource& rubble = *GetGame().collectableResources->ruins;
    // Looked up by id, so the position in the list does not matter.
    const auto first = std::ranges::find(GetGame().levels->levels->list, 1, &Level::id);
    ASSERT_NE(first, GetGame().levels->levels->list.end());
    int earned = 0;
    int owed = 0;
    for (const Ruins* site : (*first)->locationPrefab->Object().FindAll<Ruins>()) {
        // Init is called on a copy, which leaves the reward in the shared prefab as it is; the
        // price below is handled the same way.
        CollectableResourcesReward reward = site->collectableResourcesReward;
        reward.Init(GetGame());
        for (const auto& line : reward.rewards) {
            if (line.collectableResource == &rubble) {
                // The reward is paid per piece: 2 rubble for each of 15 pieces makes 30.
                earned +=
                    line.reward * static_cast<int>(site->Object().FindAll<RuinsPiece>().size());
            }
        }
        CollectableResourcesPrice price = site->buildingPrice;
        price.Init(GetGame());
        owed += price.GetPrice(rubble);
    }
    // Asks for a tenth more than the cost, in whole numbers: 105 owed requires 105 + 10 = 115.
    EXPECT_GE(earned, owed + owed / 10)
        << "the heaps pay " << earned << ", the houses cost " << owed;
}

}  // namespace
}  // namespace rebloom
