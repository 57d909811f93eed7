#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class Game;
class IUIView;
class Text;
class Toggle;

/// Switches the advertisements' test mode, and shows and skips the clock of their interval.
class AdvertisingDevPanel : public Component {
public:
    Ref<Toggle> adsTestModeToggle;
    Ref<Button> skipTimerButton;
    Ref<Text> watchedRewardedAdsTxt;
    Ref<Text> currentIntervalTxt;
    Ref<Text> currentTimeTxt;

    FIELDS(adsTestModeToggle, skipTimerButton, watchedRewardedAdsTxt, currentIntervalTxt,
           currentTimeTxt)

    void Init(IUIView& view);

private:
    void Update() override;
    void OnAdsTestModeToggle();
    void OnSkipTimerButtonClicked();

    Ref<Game> game;
};

}  // namespace rebloom
