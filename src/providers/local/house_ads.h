#pragma once

#include "providers/ads.h"

namespace rebloom {

class Clickable;
class Image;
class Text;

/// The game's own full-screen card, which takes all input and holds the game still. Watching the
/// countdown out completes the advertisement, closing the card skips it, and a tap on the card is a
/// click.
class HouseAds : public Ads {
public:
    float duration = 5.0f;  // seconds
    Ref<SceneObject> card;  // switched on while it shows
    Ref<Clickable> poster;
    Ref<Clickable> closeButton;
    Ref<Text> secondsLeft;
    Ref<Image> progress;

    FIELDS(duration, card, poster, closeButton, secondsLeft, progress)

    void Initialize() override;
    bool IsRewardedAvailable() const override { return isInitialized && !IsShowing(); }
    void ShowRewarded(std::function<void(bool completed)> onClosed) override;

    bool IsShowing() const { return showing.IsRunning(); }

    void Check(Problems& problems) const override;

private:
    void LateUpdate() override;

    void Cover(bool covered);
    Routine show(std::function<void(bool completed)> onClosed);

    bool isInitialized = false;
    bool isCloseTapped = false;
    RoutineHandle showing;
};

}  // namespace rebloom
