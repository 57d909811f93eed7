#pragma once

#include "engine/scene/component.h"
#include "game/core/shop_items.h"

namespace rebloom {

/// One skin for sale, and whether the player owns it.
class ShopSkin : public Component {
public:
    assets::ShopSkin* shopSkinSo = nullptr;

    FIELDS(shopSkinSo)

    bool isAvailable = false;

    void Check(Problems& problems) const override;
};

/// Sells the skins under its object for gems, and remembers which one is worn.
class ShopSkins : public Component {
public:
    std::vector<Ref<ShopSkin>> skins;

    void Init(Game& root);

    /// Null while the player wears the default skin.
    const assets::ShopSkin* GetSelectedSkin() const;
    bool IsAvailable(const assets::ShopSkin& skin) const;
    /// Whether the gems held would buy a skin that the player lacks.
    bool CanBuyAny() const;

    /// Puts the skin on, buying it first if need be, and answers with a sound.
    void OnSkinButtonClicked(const assets::ShopSkin& asset);
    /// Gives the leader the looks and the powers of the selected skin.
    void OnSkinChanged();
    void UnPurchaseAllSkins();

private:
    ShopSkin* Find(const assets::ShopSkin& asset) const;
    bool CanBuy(const ShopSkin& skin) const;
    void Buy(ShopSkin& skin);
    void Select(const assets::ShopSkin* skin);

    Ref<Game> game;
};

}  // namespace rebloom
