/*
 * Gets the stock ready for a game: the skins first, then each gem pack and each skipit pack.
 */
#include "game/ui/shop/shop.h"

#include "game/ui/shop/shop_skins.h"

namespace rebloom {

REGISTER_COMPONENT(Shop);

void Shop::Init(Game& game) {
    skins->Init(game);
    for (assets::ShopGems* pack : gems) {
        pack->Init(game);
    }
    for (assets::ShopSkipits* pack : skipits) {
        pack->Init(game);
    }
}

}  // namespace rebloom
