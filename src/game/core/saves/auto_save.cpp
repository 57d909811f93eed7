#include "game/core/saves/auto_save.h"

#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/location/locations.h"
#include "game/flow/win/win.h"
#include "game/worksites/exchanger/building_exchanger.h"

namespace rebloom {

REGISTER_COMPONENT(AutoSave);

void AutoSave::Init(Game& root) {
    game = root;
    timer = 0.0f;
}

void AutoSave::Update() {
    if (!game || !game->win->allow || !game->levels->current || !game->locations->loadedLocation) {
        timer = 0.0f;
        return;
    }
    timer += GetTime().delta;
    // While a trade has taken its payment and not yet paid out, the wallet is short. That lasts
    // until its payout, not for as long as the player goes on trading.
    if (timer > game->gameConfig->autoSaveInterval && !IsAnyPayoutQueued(*game)) {
        timer = 0.0f;
        game->saves->SaveLevel();
    }
}

}  // namespace rebloom
