#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class CanvasGroup;
class RectTransformMover;
class ResidentGroup;
class Text;

/// The button that hires the group in whose ring the player stands, for a skipit.
class ResidentGroupView : public IUIView {
public:
    Ref<RectTransformMover> panelMover;
    Ref<Button> getResidentsButton;
    Ref<Text> getResidentsButtonValueTxt;
    Ref<SceneObject> getResidentsButtonSkipitsPanel;
    Ref<CanvasGroup> buttonPanelsCG;
    Ref<SceneObject> buttonConnectionIndicator;
    float disabledAlpha = 0.5f;

    FIELDS(panelMover, getResidentsButton, getResidentsButtonValueTxt,
           getResidentsButtonSkipitsPanel, buttonPanelsCG, buttonConnectionIndicator, disabledAlpha)

    void Init(UserInterface& root);
    /// Refused for an empty ring, and while the level is not playable.
    void Show(ResidentGroup& group);
    void Hide();

private:
    void Update() override;

    void OnGetResidentsButtonClick();
    void OnRewarded();

    Ref<ResidentGroup> targetGroup;
};

}  // namespace rebloom
