/*
 * Declares the level's display, which holds references to its widgets and the little state needed
 * to refresh them. The root calls for Init once the references are set, then Show and Hide switch
 * the view while the private Update polls progress and experience. The three currency counters are
 * driven by the view itself, apart from the counters that the group controls.
 */
#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class ProgressBar;
class Text;
class UICollectableResourceCounter;
class UICollectableResourceCounterGroup;
class UIDamageAreaIndicators;
class UIPlayerHealthBar;

/// The heads-up display of a level. It also passes the level's progress on to the scenery.
class GameView : public IUIView {
public:
    Ref<UIDamageAreaIndicators> damageAreaIndicators;
    Ref<Button> exitButton;
    Ref<Button> shopButton;
    Ref<Button> upgradesViewButton;
    Ref<SceneObject> shopButtonNotif;
    Ref<SceneObject> upgradesViewButtonNotif;
    Ref<UICollectableResourceCounter> moneyCounter;
    Ref<UICollectableResourceCounter> gemsCounter;
    Ref<UICollectableResourceCounter> skipitsCounter;
    Ref<UIPlayerHealthBar> playerHealthBar;
    Ref<ProgressBar> levelProgressBar;
    // In seconds; a refresh comes at the first update after more than this has passed.
    float refreshLevelProgressBarInterval = 0.5f;
    // Switched off by a click on the skipits counter or by a full Hide.
    Ref<SceneObject> skipitsCounterFinger;
    Ref<UICollectableResourceCounterGroup> counters;
    Ref<Text> regionNumberText;

    FIELDS(damageAreaIndicators, exitButton, shopButton, upgradesViewButton, shopButtonNotif,
           upgradesViewButtonNotif, moneyCounter, gemsCounter, skipitsCounter, playerHealthBar,
           levelProgressBar, refreshLevelProgressBarInterval, skipitsCounterFinger, counters,
           regionNumberText)

    /// The loaded level's progress at the last refresh, 0..1.
    float levelProgress = 0.0f;
    // Changes as soon as Show or Hide is called, while the widgets may still be sliding.
    bool isShown = false;

    void Init(UserInterface& root);
    void Show();
    void Hide(bool excludeMoneyAndGemsCounters);
    /// While shown, adds to every resource.
    void DevAddResources(int value);

private:
    void Update() override;

    void OnExitButtonClicked();
    void OnSkipitsCounterClicked();
    void OnCurrencyCounterClicked(bool moneyFocus);

    std::array<UICollectableResourceCounter*, 3> CurrencyCounters() const;
    void RefreshLevelProgress();
    void RefreshExperience();

    float refreshLevelProgressBarTimer = 0.0f;
    // Empty until experience is first written, which sets that apart from having shown 0 points.
    std::optional<int> shownExperiencePoints;
};

}  // namespace rebloom
