#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class CanvasGroup;
class Image;

/// A switch that shows one pair of images when it is on, and another when it is off.
class SettingsViewButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> onImg;
    Ref<Image> offImg;
    Ref<Image> bgOnImg;
    Ref<Image> bgOffImg;

    FIELDS(button, onImg, offImg, bgOnImg, bgOffImg)

    void SetState(bool isOn);
};

/// Chooses a language, and is ticked while that is the current one.
class LocalizationButton : public Component {
public:
    Ref<Button> button;
    std::string languageKey;
    Ref<SceneObject> checkmark;
    Ref<CanvasGroup> canvasGroup;
    float disabledAlpha = 0.5f;

    FIELDS(button, languageKey, checkmark, canvasGroup, disabledAlpha)

    void Init(IUIView& view);

private:
    void Click();
    void UpdateButton();

    Ref<IUIView> settingsView;
};

class SettingsView : public IUIView {
public:
    Ref<SceneObject> content;
    Ref<SettingsViewButton> vibrationButton;
    Ref<SettingsViewButton> soundButton;
    Ref<Button> termsButton;
    Ref<Button> exitButton;
    std::vector<Ref<LocalizationButton>> localizationButtons;
    /// What the terms button opens in the browser. Without it, it shows `termsPage`.
    std::string privacyPolicyURL;
    Ref<SceneObject> termsPage;
    Ref<Button> termsExitButton;

    FIELDS(content, vibrationButton, soundButton, termsButton, exitButton, localizationButtons,
           privacyPolicyURL, termsPage, termsExitButton)

    void Init(UserInterface& root);
    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }

private:
    void ShowSettings();
    void OnTermsButtonClicked();
};

}  // namespace rebloom
