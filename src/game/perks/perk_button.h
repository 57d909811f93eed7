#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class Canvas;
class CanvasGroup;
class Image;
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

    FIELDS(button, progressFill, pulsation, mover, topLeftIconsCG, adsPanel, timePanel, gemsPanel,
           gemsTxt, skipitsPanel, workersTxt, finger)

    void Init(PerksView& view);
    Canvas* GetCanvas() const;

    /// Slides in and pulses; a finger points at a free offer.
    void ShowOffer(bool isFree);
    void ShowAccepted();
    void ShowTimeLeft(float share);
    /// The gems are only shown, never charged; 0 shows none. Nothing shows under the skipits popup.
    void ShowPrice(bool isFree, int gems);
    void Hide();
    void OnHide() { Object().SetActive(false); }

private:
    Ref<PerksView> perksView;
};

}  // namespace rebloom
