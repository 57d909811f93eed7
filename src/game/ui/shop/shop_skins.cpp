/*
 * Keeps which skins are owned and which one is worn, both in memory and in the store. Init reads
 * the saved state back and supplies the game that buying and selecting rely on. A tap buys the
 * skin if that is possible and needed, records the choice and ends in Select, which flushes the
 * store and updates the characters.
 */
#include "game/ui/shop/shop_skins.h"

#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/skins.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/services/analytics/game_metrica.h"
#include "game/squad/characters/characters.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_skin_button.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/upgrades/upgrades_view.h"

namespace rebloom {

REGISTER_COMPONENT(ShopSkin);
REGISTER_COMPONENT(ShopSkins);

namespace {

constexpr std::string_view selectedSkinKey = "SelectedSkin";

// A skinId of "red" gives "skin_red_isAvailable". Changing an id or this pattern would cut players
// off from purchases saved under the old key.
std::string AvailabilityKey(const ShopSkin& skin) {
    return fmt::format("skin_{}_isAvailable", skin.shopSkinSo->skinId);
}

// Looks through the cards that the shop and the upgrades screen have collected, so both lists must
// be filled before Init relies on this.
bool HasEntry(const UserInterface& ui, const assets::ShopSkin& skin) {
    const auto showsIt = [&](const Ref<ShopSkinButton>& entry) { return entry->shopSkin == &skin; };
    return std::ranges::any_of(ui.shopView->shopSkinsButtons, showsIt) ||
           std::ranges::any_of(ui.upgradesView->shopSkinsButtons, showsIt);
}

}  // namespace

void ShopSkin::Check(Problems& problems) const {
    problems.Require(shopSkinSo, "shopSkinSo", "is required");
}

void ShopSkins::Init(Game& root) {
    game = root;
    skins = Object().Collect<ShopSkin>(Search::IncludeInactive);
    const std::string wornId = root.Store().GetString(selectedSkinKey);
    for (const Ref<ShopSkin>& skin : skins) {
        assets::ShopSkin& asset = *skin->shopSkinSo;
        asset.Init(root);
        skin->isAvailable = root.Store().HasKey(AvailabilityKey(*skin));
        // The saved choice is restored only if the skin is owned and still has a card on one of
        // the two screens. Otherwise selectedSkin stays as it was. The characters are not updated
        // from here.
        if (skin->isAvailable && asset.skinId == wornId && HasEntry(*root.ui, asset)) {
            root.skins->selectedSkin = &asset;
        }
    }
}

const assets::ShopSkin* ShopSkins::GetSelectedSkin() const {
    return game->skins->selectedSkin;
}

bool ShopSkins::IsAvailable(const assets::ShopSkin& skin) const {
    const ShopSkin* stocked = Find(skin);
    return stocked && stocked->isAvailable;
}

bool ShopSkins::CanBuyAny() const {
    return std::ranges::any_of(skins, [this](const Ref<ShopSkin>& skin) { return CanBuy(*skin); });
}

void ShopSkins::OnSkinButtonClicked(const assets::ShopSkin& asset) {
    ShopSkin* skin = Find(asset);
    if (!skin || asset.isComingSoon) {
        return;
    }
    // A purchase falls through to the lines below, so one tap both buys the skin and puts it on.
    // With 80 gems and a price of 100, nothing is bought and the error sound plays.
    if (CanBuy(*skin)) {
        Buy(*skin);
    }
    if (!skin->isAvailable) {
        game->gameAudio->buttonError->Play();
        return;
    }
    // Written before Select, so that its flush includes the choice.
    game->Store().SetString(selectedSkinKey, asset.skinId);
    Select(&asset);
    game->gameAudio->buttonClick->Play();
}

void ShopSkins::OnSkinChanged() {
    game->characters->UpdatePlayerSkin(false);
    game->characters->UpdateSkinPowers();
}

void ShopSkins::UnPurchaseAllSkins() {
    for (const Ref<ShopSkin>& skin : skins) {
        skin->isAvailable = false;
        game->Store().DeleteKey(AvailabilityKey(*skin));
    }
    // The gems spent are not returned. The keys go before Select, whose flush then covers their
    // removal.
    game->Store().DeleteKey(selectedSkinKey);
    Select(nullptr);
}

ShopSkin* ShopSkins::Find(const assets::ShopSkin& asset) const {
    // Matches by the address of the asset, not by its skinId.
    const auto found = std::ranges::find(skins, &asset, &ShopSkin::shopSkinSo);
    return found == skins.end() ? nullptr : found->Get();
}

bool ShopSkins::CanBuy(const ShopSkin& skin) const {
    return !skin.isAvailable && !skin.shopSkinSo->isComingSoon &&
           game->collectableResources->gems->Value() >= skin.shopSkinSo->Price();
}

void ShopSkins::Buy(ShopSkin& skin) {
    game->collectableResources->gems->Remove(skin.shopSkinSo->Price());
    skin.isAvailable = true;
    // Only the presence of the key is read back, never the 1. Storing it for good is left to the
    // flush in Select, which has to follow.
    game->Store().SetInt(AvailabilityKey(skin), 1);
    game->metrica->payment_gem(skin.shopSkinSo->productName);
}

// The flush takes the whole frame's writes, so a skin and its price are never stored apart.
void ShopSkins::Select(const assets::ShopSkin* skin) {
    game->Store().Flush();
    game->skins->selectedSkin = skin;
    OnSkinChanged();
}

}  // namespace rebloom
