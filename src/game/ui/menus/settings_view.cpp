/*
 * Binds the settings menu's switches, language buttons and terms page to the game's settings and
 * localization. Presses go to `Settings` or to the localization manager, and the images are
 * redrawn from their change events, not from the press. Each `Init` therefore subscribes first and
 * then draws once, so that the view starts out matching the stored state.
 */
#include "game/ui/menus/settings_view.h"

#include "engine/canvas/image.h"
#include "engine/window/device.h"
#include "game/core/game.h"
#include "game/core/saves/settings.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(SettingsViewButton);
REGISTER_COMPONENT(LocalizationButton);
REGISTER_COMPONENT(SettingsView);

void SettingsViewButton::SetState(bool isOn) {
    onImg->Object().SetActive(isOn);
    bgOnImg->Object().SetActive(isOn);
    offImg->Object().SetActive(!isOn);
    bgOffImg->Object().SetActive(!isOn);
}

void LocalizationButton::Init(IUIView& view) {
    settingsView = view;
    button->Init(view, this, &LocalizationButton::Click);
    view.GetGame().localization->onLocalizationChanged.Add(this, &LocalizationButton::UpdateButton);
    // The event reports only later changes, so the first tick has to be drawn here.
    UpdateButton();
}

void LocalizationButton::Click() {
    // Nothing is redrawn here: every language button listens for the change, so the old one drops
    // its tick as the new one gains it.
    settingsView->GetGame().localization->SetLocalization(languageKey);
}

void LocalizationButton::UpdateButton() {
    const bool isCurrent =
        settingsView->GetGame().localization->CurrentLocalization() == languageKey;
    checkmark->SetActive(isCurrent);
    canvasGroup->alpha = isCurrent ? 1.0f : disabledAlpha;
}

void SettingsView::Init(UserInterface& root) {
    ui = root;
    Settings* settings = GetGame().settings.Get();
    vibrationButton->button->Init(*this, settings, &Settings::VibrationSwitch);
    soundButton->button->Init(*this, settings, &Settings::SoundSwitch);
    termsButton->Init(*this, this, &SettingsView::OnTermsButtonClicked);
    termsExitButton->Init(*this, this, [this] { termsPage->SetActive(false); });
    exitButton->Init(*this, this, &SettingsView::Hide);
    for (const Ref<LocalizationButton>& button : localizationButtons) {
        button->Init(*this);
    }
    // One handler redraws both switches, whichever of them changed.
    settings->onChanged.Add(this, &SettingsView::ShowSettings);
    ShowSettings();
}

void SettingsView::ShowSettings() {
    vibrationButton->SetState(GetGame().settings->vibro);
    soundButton->SetState(GetGame().settings->sound);
}

void SettingsView::OnTermsButtonClicked() {
    if (privacyPolicyURL.empty()) {
        termsPage->SetActive(true);
    } else {
        GetScene().Get<Device>().openAddress(privacyPolicyURL);
    }
}

}  // namespace rebloom
