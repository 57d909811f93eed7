/*
 * Adds sound, haptics and a bounce to a clickable. `Init` creates an entity that points back to
 * the button, and a press puts an animation component on it, which the bounce system then plays
 * and removes. Whatever needs the game looks it up through the view, and does nothing when that
 * chain is broken.
 */
#include "game/ui/root/button.h"

#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/effects/vibro.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/root_components.h"
#include "game/ui/root/ui_view.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(Button);

void Button::Init(IUIView& view) {
    // `std::exchange` returns the old flag, so a second call creates no second entity and adds no
    // second click handler.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    uiView = view;
    CreateEntity();
    if (!isPointerDownBased) {
        button->onClick.Add(this, &Button::Click);
    }
}

void Button::CreateEntity() {
    entityId = uiView->GetGame().GetWorld().Create(components::Button{this});
}

void Button::RemoveEntity() {
    if (Game* root = FindGame()) {
        root->GetWorld().Delete(entityId);
    }
}

void Button::Click() {
    Game* root = FindGame();
    if (!root) {
        return;
    }
    StartOnClickAnimation();
    if (defaultClickSound) {
        root->gameAudio->buttonClick->Play();
    }
    if (disableVibration) {
        return;
    }
    if (useCustomVibrationPreset) {
        root->vibro->Button(customVibrationPreset);
    } else {
        root->vibro->Button();
    }
}

void Button::OnClick(bool success) {
    // Silent with the default sound on, since `Click` has already played one.
    if (Game* root = FindGame(); root && !defaultClickSound) {
        (success ? root->gameAudio->buttonClick : root->gameAudio->buttonError)->Play();
    }
}

void Button::StartOnClickAnimation() {
    if (Game* root = FindGame()) {
        // A press during a bounce reuses the component and starts it again from zero.
        root->GetWorld().Ensure<components::ButtonOnClickAnimation>(entityId).timer = 0.0f;
    }
}

void Button::SetGreyedOut(bool isGrey, float greyAlpha) {
    GetComponent<GreyOut>()->effectFactor = isGrey ? 1.0f : 0.0f;
    canvasGroup->alpha = isGrey ? greyAlpha : 1.0f;
}

Game* Button::FindGame() const {
    return uiView && uiView->ui ? uiView->ui->game.Get() : nullptr;
}

}  // namespace rebloom
