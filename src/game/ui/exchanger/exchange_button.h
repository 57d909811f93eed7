#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/experience/experience_level.h"

namespace rebloom {

class Button;
class CanvasGroup;
class ExchangerView;
class Image;
class Text;
class UITimeText;

/// The card of one offer. It clicks when pressed, and a trade goes on clicking while it is held.
class ExchangeButton : public Component {
public:
    using Option = CollectableResourceExchangeOption::Option;

    Ref<SceneObject> pricePanel;
    Ref<SceneObject> adsPanel;
    Ref<SceneObject> timerPanel;
    Ref<SceneObject> skipitsPanel;
    Ref<CanvasGroup> panelsCG;
    /// The hint that holding repeats; it goes for good once the player has done so.
    Ref<SceneObject> tutorial;
    Ref<Text> givenResourceNameTxt;
    Ref<Image> givenResourceImage;
    Ref<Image> awayResourceImage;
    Ref<Button> button;
    Ref<Text> valueTxt;
    Ref<Text> priceTxt;
    Ref<UITimeText> timeText;
    Ref<SceneObject> connectionIndicator;
    float disabledAlpha = 0.5f;
    bool useTutorial = false;
    int tutorialId = 0;
    float autoClickDelay = 2.0f;
    float autoClickInterval = 0.1f;
    float disableTutorialAfterSeconds = 2.0f;

    FIELDS(pricePanel, adsPanel, timerPanel, skipitsPanel, panelsCG, tutorial, givenResourceNameTxt,
           givenResourceImage, awayResourceImage, button, valueTxt, priceTxt, timeText,
           connectionIndicator, disabledAlpha, useTutorial, tutorialId, autoClickDelay,
           autoClickInterval, disableTutorialAfterSeconds)

    Event<> onClick;
    /// What it shows; null until the panel first opens.
    const Option* option = nullptr;

    void Init(ExchangerView& view);
    /// Shows the offer, and whether it can be taken now.
    void UpdateButton(const Option& offered);
    bool CanBeTaken() const;
    void ShowTutorial();
    void StopHolding();

    /// For authoring: links the two panels by their names.
    void Setup();

private:
    void Update() override;

    void DetermineState();
    void OnPointerDown();
    void Click();
    void WriteName();
    void DismissTutorial();
    std::string TutorialKey() const;

    Ref<ExchangerView> exchangerView;
    bool isPointerDown = false;
    float isPointerDownTimer = 0.0f;
    float autoClickTimer = 0.0f;
};

}  // namespace rebloom
