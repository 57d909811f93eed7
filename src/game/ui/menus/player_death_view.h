#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class RectTransformMover;

/// Closes in on a fallen player; a tap brings them back.
class PlayerDeathView : public IUIView {
public:
    Ref<RectTransformMover> upBg;
    Ref<RectTransformMover> downBg;
    Ref<RectTransformMover> titleMover;
    Ref<Button> tapToContinueButton;

    FIELDS(upBg, downBg, titleMover, tapToContinueButton)

    bool isShown = false;

    void Init(UserInterface& root);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);
    void OnTapToContinueButtonClicked();
};

}  // namespace rebloom
