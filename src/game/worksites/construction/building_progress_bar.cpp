/*
 * Keeps the bar over a ruin in step with its building by reading the reward and the paid sum anew
 * in each late update, so nothing has to notify it. Until Init has given it the ruins it does
 * nothing.
 */
#include "game/worksites/construction/building_progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingProgressBar);

void BuildingProgressBar::RewardLabel::Show(int amount) const {
    text->SetNumber(amount);
    panel->SetActive(amount > 0);
}

void BuildingProgressBar::Init(Ruins& owner) {
    ruins = owner;
    Bind(owner.GetGame());
}

void BuildingProgressBar::LateUpdate() {
    if (!ruins) {
        return;
    }
    // A price of nothing has no share to show: the bar keeps what it shows.
    if (const int price = ruins->buildingPrice.GetSum(); price != 0) {
        moneyReward.Show(ruins->buildingReward);
        gemsReward.Show(ruins->buildingRewardGems);
        skipitsReward.Show(ruins->buildingRewardSkipits);
        const Building* building = ruins->GetBuilding();
        // Before a building is chosen the bar shows zero paid out of the full price.
        ShowShare(building ? building->investedResources.GetSum() : 0, price);
    }
    PlaceOver(ruins->buildingContainer->Position());
}

}  // namespace rebloom
