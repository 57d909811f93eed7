#pragma once

#include "engine/scene/component.h"
#include "game/core/shop_items.h"

namespace rebloom {

class ShopSkins;

/// The stock: what there is to buy, apart from the screens that offer it.
class Shop : public Component {
public:
    Ref<ShopSkins> skins;
    std::vector<assets::ShopGems*> gems;
    std::vector<assets::ShopSkipits*> skipits;

    FIELDS(skins, gems, skipits)

    /// Needs the interface, whose entries decide which skins can be worn.
    void Init(Game& game);
};

}  // namespace rebloom
