/*
 * Shows the player's health as text and fill, and puts the energy display in its unlimited state.
 * Health is polled from the loaded player through the view given to Init, and the widgets are
 * touched only when a figure changes.
 */
#include "game/ui/game_view/player_health_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_health.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

REGISTER_COMPONENT(UIPlayerHealthBar);
REGISTER_COMPONENT(UIGameEnergyTxt);

void UIPlayerHealthBar::Init(IUIView& view) {
    uiView = view;
    energyValueTxt->Object().SetActive(false);
    energyFill->fillAmount = 1.0f;
    energyInfinity->SetActive(true);
}

void UIPlayerHealthBar::Update() {
    if (!uiView) {
        return;
    }
    const Character* player = uiView->GetGame().characters->loadedPlayer.Get();
    const CharacterHealth* health = player ? player->health.Get() : nullptr;
    // With no player or no health component the bar reads 0/0.
    const int current = health ? health->currentHealth : 0;
    const int max = health ? health->maxHealth : 0;
    // The stored values start at -1, so the first update writes even 0/0.
    if (current == currentHealth && max == maxHealth) {
        return;
    }
    currentHealth = current;
    maxHealth = max;
    healthValueTxt->SetText(fmt::format("{}/{}", current, max));
    // Health of 30 out of 120 fills the bar to 0.25.
    fill->fillAmount = InverseLerp(0.0f, static_cast<float>(max), static_cast<float>(current));
}

void UIGameEnergyTxt::OnEnable() {
    // Set at each enabling, so a change made to either object in the meantime does not last.
    infinity->SetActive(true);
    txt->Object().SetActive(false);
}

}  // namespace rebloom
