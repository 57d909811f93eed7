#include "providers/local/house_ads.h"

#include "engine/canvas/clickable.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace rebloom {

void HouseAds::Check(Problems& problems) const {
    problems.Require(card && poster && closeButton && secondsLeft && progress, "card",
                     "the card and each of its parts are needed");
}

void HouseAds::Initialize() {
    if (!std::exchange(isInitialized, true)) {
        poster->onClick.Add(this, [this] { onRewardedClicked.Invoke(); });
        closeButton->onClick.Add(this, [this] { isCloseTapped = true; });
    }
    onInitialized.Invoke();
}

void HouseAds::ShowRewarded(std::function<void(bool completed)> onClosed) {
    const std::string placement = std::exchange(AdPlacementContext::PendingRewarded, {});
    if (!IsRewardedAvailable()) {
        onRewardedShowFailed.Invoke();
        onClosed(false);
        return;
    }
    LogInfo("House advertisement for \"{}\".", placement);
    showing = StartRoutine(show(std::move(onClosed)));
    onRewardedShown.Invoke();
}

Routine HouseAds::show(std::function<void(bool completed)> onClosed) {
    const float timeScale = GetTime().scale;
    isCloseTapped = false;
    card->SetActive(true);

    float elapsed = 0.0f;
    while (elapsed < duration && !isCloseTapped) {
        secondsLeft->SetNumber(static_cast<int>(std::ceil(duration - elapsed)));
        progress->fillAmount = Fraction(elapsed, duration);
        co_await Frames(1);
        elapsed += GetTime().unscaledDelta;
    }

    card->SetActive(false);
    GetTime().scale = timeScale;
    onClosed(elapsed >= duration);
}

// This late, so that it overrules whatever the game's own updates made of the time scale.
void HouseAds::LateUpdate() {
    if (IsShowing()) {
        GetTime().scale = 0.0f;
    }
}

REGISTER_COMPONENT(HouseAds);

}  // namespace rebloom
