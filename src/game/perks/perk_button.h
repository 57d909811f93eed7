#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class Canvas;
class CanvasGroup;
class GreyOut;
class Image;
class Perk;
class PerksView;
class RectTransformMover;
class Text;
class UIPulsation;

/// The button of any perk, which drives it. Its object is active only while it is in sight.
class PerkButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> progressFill;
    Ref<UIPulsation> pulsation;
    Ref<RectTransformMover> mover;  // its `onHideEnd` calls `OnHide`
    Ref<CanvasGroup> topLeftIconsCG;
    Ref<SceneObject> adsPanel;
    Ref<SceneObject> timePanel;
    Ref<SceneObject> gemsPanel;
    Ref<Text> gemsTxt;
    Ref<SceneObject> skipitsPanel;
    Ref<Text> workersTxt;  // the gold workers' label; none on the other buttons
    Ref<SceneObject> finger;
    /// Hidden every frame.
    Ref<SceneObject> connectionIndicator;
    Ref<CanvasGroup> canvasGroup;
    float disabledAlpha = 0.5f;

    FIELDS(button, progressFill, pulsation, mover, topLeftIconsCG, adsPanel, timePanel, gemsPanel,
           gemsTxt, skipitsPanel, workersTxt, finger, connectionIndicator, canvasGroup,
           disabledAlpha)

    /// Starts in the disabled look, which its first frame ends.
    void Init(PerksView& view, const Perk& owner);
    Canvas* GetCanvas() const;

    /// Its look, not the component's switch: full alpha and colour, or `disabledAlpha` and grey.
    void SetLooksEnabled(bool enabled);

    /// Slides in and pulses; a finger points at a free offer.
    void ShowOffer(bool isFree);
    void ShowAccepted();
    void ShowTimeLeft(float share);
    /// How the next use is paid. The gems are only shown, never charged; 0 shows none.
    void ShowPrice(bool isFree, int gems);
    void Hide();
    void OnHide() { Object().SetActive(false); }

private:
    /// After the perk's own step, so that the skipits popup has the last word on the corner.
    void LateUpdate() override;

    void ShowLook();
    bool IsCovered() const;

    Ref<PerksView> perksView;
    Ref<const Perk> perk;
    std::vector<Ref<GreyOut>> uiEffects;
    bool looksEnabled = false;
};

}  // namespace rebloom
