/*
 * Opens and closes the headquarters panel, takes payment for upgrades and leans the camera's aim
 * toward the building. `Init` has to come first, as it collects the rows that `LateUpdate`,
 * `UpdateButtons` and `OnRewarded` walk through. `Show` settles on a built headquarters or on its
 * ruins, and that choice decides what `OnTabOpened` displays and where `Focus` points.
 * `OnUpgradeButtonClick` passes a row's click to one of the two ways of paying.
 */
#include "game/ui/upgrades/upgrades_view.h"

#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/upgrades/upgrade.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/perks/dynamite_perk.h"
#include "game/perks/game_perks.h"
#include "game/perks/perks_view.h"
#include "game/services/ads/advertising.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_skin_button.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/upgrades/upgrade_button.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(UpgradesView);

namespace {

/// Aiming under the headquarters lifts it clear of the panel.
constexpr Vec3 aimOffset{0.0f, -2.0f, 0.0f};

}  // namespace

void UpgradesView::Init(UserInterface& root) {
    ui = root;
    // Inactive rows are collected too, so that those on a closed page are also initialised and
    // kept up to date.
    upgradeButtons = Object().Collect<UpgradeButton>(Search::IncludeInactive);
    for (const Ref<UpgradeButton>& button : upgradeButtons) {
        button->Init(*this);
    }
    shopSkinsButtons = Object().Collect<ShopSkinButton>(Search::IncludeInactive);
    for (const Ref<ShopSkinButton>& entry : shopSkinsButtons) {
        entry->Init(*this);
    }
    exitButton->Init(*this, this, &UpgradesView::Hide);
    exitButton2->Init(*this, this, &UpgradesView::Hide);
    tabsGroup->Init(*this);
}

void UpgradesView::Show(BuildingHeadquarter* headquarter) {
    const Game& game = GetGame();
    // A switch hides the view as it leaves a level; a headquarters finished behind its loading
    // screen must not open it again over the map.
    if (isShown || !game.win->allow || game.gameTransitions->IsSwitching()) {
        return;
    }
    const Location& level = *game.locations->loadedLocation;
    // At most one of the two is set: ruins are looked up only when there is no built headquarters.
    // They are chosen before a tab is opened because `OnTabOpened` reads `buildingHeadquarter`.
    buildingHeadquarter = headquarter ? headquarter : level.GetBuildedHeadQuarter();
    ruinsHeadquarter = buildingHeadquarter ? nullptr : level.GetHeadquarterRuins();
    if (!buildingHeadquarter && !ruinsHeadquarter) {
        return;
    }
    isShown = true;
    tabsGroup->OpenTab(*upgradesTab);
    healthTab->Object().SetActive(true);
    UpdateButtons();
    panelMover->Show();
    exitButton2->Object().SetActive(true);
    ui->perksView->perksButtonsMover->Hide();
    game.perks->dynamitePerk->ShowPreview(false);
}

void UpgradesView::Hide() {
    // Clears the flag and tells whether the view was open, so a second call does not bring back
    // the perk buttons and the dynamite preview.
    if (!std::exchange(isShown, false)) {
        return;
    }
    panelMover->Hide();
    exitButton2->Object().SetActive(false);
    ui->perksView->perksButtonsMover->Show();
    GetGame().perks->dynamitePerk->ShowPreview(true);
}

// Where the curve gives 0.25, the result lies a quarter of the way from `aim` to the headquarters.
// The clamp keeps a curve that overshoots from carrying the aim past it.
Vec3 UpgradesView::Lean(Vec3 aim) const {
    return Lerp(aim, lastBuildingHeadquarterPosition,
                Clamp01(cameraTargetFactorCurve(cameraTargetFactor)));
}

void UpgradesView::OnTabOpened(UITab&) {
    const bool isBuilt = static_cast<bool>(buildingHeadquarter);
    noHeadquarter->SetActive(!isBuilt);
    upgradeButtonsParent->SetActive(isBuilt);
}

void UpgradesView::OnUpgradeButtonClick(UpgradeButton& button) {
    if (!isShown) {  // the panel can still be hit while it slides away
        return;
    }
    // A row at its highest level is refused before either way of paying is tried, so it opens
    // neither the shop nor an advertisement.
    const bool isAccepted =
        !button.upgrade->IsMaxLevel() &&
        (button.forAds ? UpgradeForAdvertisement(button) : UpgradeForCoins(button));
    button.button->OnClick(isAccepted);
}

// The position is kept after closing, so that the aim eases back from the same point while the
// factor falls to 0. At a speed of 2, a frame of 0.1 s moves the factor by 0.2. Unscaled time
// keeps this going when game time is slowed or stopped.
void UpgradesView::Update() {
    const bool leans = isShown && (buildingHeadquarter || ruinsHeadquarter);
    if (leans) {
        lastBuildingHeadquarterPosition = Focus() + aimOffset;
    }
    const float step = cameraTargetSpeed * GetTime().unscaledDelta;
    cameraTargetFactor = Clamp01(cameraTargetFactor + (leans ? step : -step));
}

// The rows follow the coins while the view is closed too, and while their page is out of sight:
// an offer for an advertisement ends whenever the price comes into or out of reach.
void UpgradesView::LateUpdate() {
    for (const Ref<UpgradeButton>& button : upgradeButtons) {
        button->UpdateOffer();
    }
}

// Needs one of the two to be set, which `Update` checks first.
Vec3 UpgradesView::Focus() const {
    return buildingHeadquarter ? buildingHeadquarter->Position()
                               : ruinsHeadquarter->buildingCellContainer->Position();
}

// The view's own listener doubles as the mark of a pending advertisement: while it is registered,
// further requests are refused. Both listeners are added before the advertisement is shown, so
// that they are in place for its result.
bool UpgradesView::UpgradeForAdvertisement(UpgradeButton& button) {
    Advertising& advertising = *GetGame().advertising;
    const std::string& placement = button.upgradeAsset->adPlacement;
    if (advertising.onRewarded.Has(this) || !advertising.IsRewardedAdReady(placement)) {
        return false;
    }
    advertising.onRewarded.Add(button.upgrade.Get(), &Upgrade::OnRewarded);
    advertising.onRewarded.Add(this, [this](bool) { OnRewarded(); });
    advertising.ShowRewarded(placement);
    return true;
}

bool UpgradesView::UpgradeForCoins(UpgradeButton& button) {
    Upgrade& upgrade = *button.upgrade;
    CollectableResource& money = *GetGame().collectableResources->money;
    if (!upgrade.CanBuy(money.Value())) {
        ui->shopView->Show(false, true);
        return false;
    }
    // The price is read before `DoUpgrade`, while `NextLevel` still means the level being bought.
    // Flushing after both changes keeps this write from holding a payment without its level.
    money.Remove(upgrade.NextLevel().Price());
    upgrade.DoUpgrade();
    GetGame().Store().Flush();
    button.UpdateButton();
    return true;
}

// Removing the listener lets the next advertisement be requested. The offer ends on all rows, not
// only on the one that was clicked.
void UpgradesView::OnRewarded() {
    GetGame().advertising->onRewarded.Remove(this);
    GetGame().Store().Flush();
    UpdateButtons();
    for (const Ref<UpgradeButton>& button : upgradeButtons) {
        button->forAds = false;
    }
}

void UpgradesView::UpdateButtons() {
    for (const Ref<UpgradeButton>& button : upgradeButtons) {
        button->UpdateButton();
    }
}

}  // namespace rebloom
