/*
 * Matches the damage indicators under this object to the areas that the player is in. Init gathers
 * the indicators and stores the view, through which each update reaches the loaded player; without
 * a view, a player or its area damage component, all of them go dark.
 */
#include "game/ui/game_view/damage_area_indicators.h"

#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/game_damage.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

REGISTER_COMPONENT(UIDamageAreaIndicator);
REGISTER_COMPONENT(UIDamageAreaIndicators);

void UIDamageAreaIndicators::Init(IUIView& view) {
    uiView = view;
    // Inactive objects have to be included, since an indicator is switched off whenever its damage
    // does not apply.
    indicators = Object().Collect<UIDamageAreaIndicator>(Search::IncludeInactive);
}

void UIDamageAreaIndicators::EnableIndicator(int damageTypeId) {
    for (const auto& indicator : indicators) {
        // There is no early exit, so several indicators may share one damage type.
        if (indicator->damageType->id == damageTypeId) {
            indicator->Object().SetActive(true);
        }
    }
}

void UIDamageAreaIndicators::DisableAllIndicator() {
    SetActive(indicators, false);
}

void UIDamageAreaIndicators::Update() {
    const Character* player = uiView ? uiView->GetGame().characters->loadedPlayer.Get() : nullptr;
    if (!player || !player->receiveAreaDamage) {
        DisableAllIndicator();
        return;
    }
    for (const auto& indicator : indicators) {
        indicator->Object().SetActive(
            player->receiveAreaDamage->HasArea(indicator->damageType->id));
    }
}

}  // namespace rebloom
