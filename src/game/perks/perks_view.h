#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class RectTransform;
class RectTransformMover;

/// The strip that holds the perk buttons, and the lock that they share against hasty taps.
class PerksView : public IUIView {
public:
    Ref<RectTransform> buttonsParent;
    /// Slides the whole strip.
    Ref<RectTransformMover> perksButtonsMover;

    FIELDS(buttonsParent, perksButtonsMover)

    /// False while the last tap that got through is too recent, in unscaled time.
    bool TryTap();

private:
    void Update() override;

    static constexpr float tapLockTime = 2.0f;

    float secondsSinceLastPerkButtonClicked = tapLockTime;
};

}  // namespace rebloom
