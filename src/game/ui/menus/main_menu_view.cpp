/*
 * Connects the buttons over the city map to the shop, the settings and the way into a level. A
 * click on a region selects it in the loaded city, updates the number on screen and sends the
 * walker there; the play button then relies on that selection. Showing and hiding also moves the
 * money and gem counters, which belong to the game view.
 */
#include "game/ui/menus/main_menu_view.h"

#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"
#include "game/flow/city/city_region_selector.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menus/settings_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"

namespace rebloom {
namespace {

constexpr std::string_view regionNumberKey = "26";

}  // namespace

REGISTER_COMPONENT(MainMenuView);

void MainMenuView::Init(UserInterface& root) {
    ui = root;
    cityRegionSelector->Init(*this);
    playButton->Init(*this, this, &MainMenuView::OnPlayButtonClicked);
    settingsButton->Init(*this, this, &MainMenuView::OnSettingsButtonClicked);
    // Reads the shop through the root at the time of the click, not while the views are being set
    // up.
    shopButton->Init(*this, this, [this] { ui->shopView->Show(false, false); });
    GetGame().localization->onLocalizationChanged.Add(this, &MainMenuView::OnLocalizationChanged);
}

// The region selector is switched at once, while the rest goes through its movers.
void MainMenuView::SetShown(bool shown) {
    cityRegionSelector->Object().SetActive(shown);
    for (const Ref<RectTransformMover>& mover :
         {playButton->mover, settingsButton->mover, shopButton->mover, regionNumberTextMover,
          ui->gameView->moneyCounter->contentMover, ui->gameView->gemsCounter->contentMover}) {
        shown ? mover->Show() : mover->Hide();
    }
}

void MainMenuView::UpdateRegionNumber(int regionNumber) {
    regionNumberText->SetText(GetGame().localization->GetText(regionNumberKey, regionNumber));
}

void MainMenuView::OnCityRegionClicked(CityRegion& region) {
    // Returning early for the selected region also keeps a repeated click from sending the walker
    // again.
    if (!region.IsPlayable() || region.IsSelected()) {
        return;
    }
    // Taken without a check, unlike in `SelectedRegion`: a clicked region needs a loaded city.
    City& city = *GetGame().cities->loadedCity;
    city.SelectRegion(&region);
    UpdateRegionNumber(region.level->id);
    city.SendWalkerTo(region);
}

const CityRegion* MainMenuView::SelectedRegion() const {
    // There may be no loaded city, and a city may have no selection; both give null, which callers
    // must expect.
    const Ref<City> city = GetGame().cities->loadedCity;
    return city ? city->SelectedRegion() : nullptr;
}

// The number sits inside a translated text, so the whole text is built again. Without a selection
// the old one stays.
void MainMenuView::OnLocalizationChanged() {
    if (const CityRegion* region = SelectedRegion()) {
        UpdateRegionNumber(region->level->id);
    }
}

void MainMenuView::OnPlayButtonClicked() {
    // Without a selected region there is no level to enter, so the tap does nothing.
    if (SelectedRegion()) {
        GetGame().gameTransitions->ToGameTransition();
    }
}

void MainMenuView::OnSettingsButtonClicked() {
    ui->settingsView->Show();
}

}  // namespace rebloom
