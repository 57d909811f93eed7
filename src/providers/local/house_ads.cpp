/*
 * Shows a card for a set time and reports whether it was watched to the end. Initialize connects
 * the buttons and must precede a show. ShowRewarded then starts a routine that counts down, while
 * LateUpdate keeps the time scale at 0.
 */
#include "providers/local/house_ads.h"

#include "engine/canvas/clickable.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/required_fields.h"
#include "engine/window/input.h"

namespace rebloom {

void HouseAds::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

void HouseAds::Initialize() {
    // Repeated calls must not add the handlers again, or one tap would count twice.
    if (!std::exchange(isInitialized, true)) {
        poster->onClick.Add(this, [this] { onRewardedClicked.Invoke(); });
        closeButton->onClick.Add(this, [this] { isCloseTapped = true; });
    }
    onInitialized.Invoke();
}

void HouseAds::ShowRewarded(std::function<void(bool completed)> onClosed) {
    // Taken before the availability test, so a failed show does not leave its slot to the next.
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
    Cover(true);

    float elapsed = 0.0f;
    while (elapsed < duration && !isCloseTapped) {
        secondsLeft->SetNumber(static_cast<int>(std::ceil(duration - elapsed)));
        progress->fillAmount = Fraction(elapsed, duration);
        co_await Frames(1);
        // Scaled time stands still during the show and would never end the countdown.
        elapsed += GetTime().unscaledDelta;
    }

    Cover(false);
    GetTime().scale = timeScale;
    // Time decides: a close tap in the frame that reaches the duration still counts as completed.
    onClosed(elapsed >= duration);
}

void HouseAds::Cover(bool covered) {
    card->SetActive(covered);
    GetScene().Get<Input>().WithholdKeys(covered);
}

// This late, so that it overrules whatever the game's own updates made of the time scale.
void HouseAds::LateUpdate() {
    if (IsShowing()) {
        GetTime().scale = 0.0f;
    }
}

REGISTER_COMPONENT(HouseAds);

}  // namespace rebloom
