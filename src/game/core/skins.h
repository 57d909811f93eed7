#pragma once

#include "engine/scene/component.h"
#include "game/core/shop_items.h"

namespace rebloom {

/// The bodies that characters wear.
class Skins : public Component {
public:
    std::vector<Template<CharacterSkin>> residentSkins;
    assets::ShopSkin* defaultPlayerSkin = nullptr;

    FIELDS(residentSkins, defaultPlayerSkin)

    /// The shop's skin that the player wears, with its powers, or none. The shop writes it.
    const assets::ShopSkin* selectedSkin = nullptr;

    void Init(Game& game);

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
