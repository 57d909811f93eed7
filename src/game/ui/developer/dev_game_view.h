#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class AddResourcesButton;
class AdvertisingDevPanel;
class Button;
class Clickable;
class DevGameCounters;
class RectTransformMover;
class TextField;

/// The developer panel. A secret sequence of taps switches it on, and from then on it comes and
/// goes with the in-game view.
class DevGameView : public IUIView {
public:
    /// An unseen control, and the value that a tap on it enters.
    struct SecretKey {
        Ref<Clickable> control;
        int value = 0;

        FIELDS(control, value)
    };

    Ref<SceneObject> addResourcesButtonsParent;
    Template<AddResourcesButton> addResourcesButtonPrefab;
    Ref<DevGameCounters> devGameCounters;
    Ref<AdvertisingDevPanel> advertisingDevPanel;
    std::vector<Ref<RectTransformMover>> movers;
    Ref<Button> nextLevelButton;
    Ref<Button> winButton;
    Ref<Button> resetSkinsButton;
    Ref<Button> addResourcesButton;
    int addResourcesAmount = 1000;  // of every kind
    Ref<TextField> levelInputField;
    std::vector<SecretKey> secretKeys;
    std::vector<int> secretCode;

    FIELDS(addResourcesButtonsParent, addResourcesButtonPrefab, devGameCounters,
           advertisingDevPanel, movers, nextLevelButton, winButton, resetSkinsButton,
           addResourcesButton, addResourcesAmount, levelInputField, secretKeys, secretCode)

    bool isEnabled = false;
    bool isShow = false;

    void Init(UserInterface& root);
    void OnSecretCodeEnter(int value);
    /// Only while it is switched on.
    void Show();
    void Hide();

    void DevAddResources(int value);
    /// Does nothing when no region of any city has that level.
    void LoadCustomLevel(int levelId);

    void Check(Problems& problems) const override;

private:
    void Switch();
    void OnWinButtonClicked();
    void OnNextLevelButtonClicked();
    void OnLevelInputFieldEndEdit(const std::string& text);
    int CurrentLevelId() const;

    size_t secretCodeInputIndex = 0;  // how many values have matched
};

}  // namespace rebloom
