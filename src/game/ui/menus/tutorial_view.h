#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class RectTransformMover;

/// The finger that shows a new player how to steer, until they do. It comes once per installation.
class TutorialView : public IUIView {
public:
    Ref<RectTransformMover> tutorialFingerMover;

    FIELDS(tutorialFingerMover)

    void Show();
    void Hide();

private:
    void Update() override;
};

}  // namespace rebloom
