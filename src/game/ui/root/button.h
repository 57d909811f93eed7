#pragma once

#include "engine/canvas/clickable.h"
#include "engine/ecs/entity.h"
#include "providers/haptics.h"

namespace rebloom {

class Game;
class IUIView;
class RectTransformMover;

/// Gives a `Clickable` the game's feedback: a bounce, the click sound and a haptic.
class Button : public Component {
public:
    bool defaultClickSound = true;
    /// The owner calls `Click` from its own press handlers.
    bool isPointerDownBased = false;
    bool useCustomVibrationPreset = false;
    HapticPreset customVibrationPreset{};
    bool disableVibration = false;
    Ref<Clickable> button;
    /// What bounces.
    Ref<Transform> content;
    Ref<RectTransformMover> mover;
    Ref<CanvasGroup> canvasGroup;

    FIELDS(defaultClickSound, isPointerDownBased, useCustomVibrationPreset, customVibrationPreset,
           disableVibration, button, content, mover, canvasGroup)

    /// Only the first call counts. Handlers added after it run after the feedback.
    void Init(IUIView& view);
    /// Also adds the owner's handler: a method, or a function without arguments.
    template <class Owner, class Handler>
    void Init(IUIView& view, Owner* owner, Handler handler) {
        Init(view);
        button->onClick.Add(owner, handler);
    }
    /// For an owner that is about to destroy the button.
    void RemoveEntity();

    void Click();
    /// For a button without the default sound: answers with the click or the error sound.
    void OnClick(bool success);
    void StartOnClickAnimation();
    /// The look of a button that would refuse; it still takes taps. Needs a `GreyOut` beside it.
    void SetGreyedOut(bool isGrey, float greyAlpha = 1.0f);

private:
    void CreateEntity();
    /// Null before `Init`, and once the view or its root is gone.
    Game* FindGame() const;

    Ref<IUIView> uiView;
    Entity entityId;
    bool isInitialized = false;
};

}  // namespace rebloom
