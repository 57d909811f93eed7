/*
 * Runs the loading screen and the dotted word on it. `Show` switches the animated object on,
 * `Hide` only starts the closing animation, and the event at its end comes back through the
 * handler to `OnHide`, which switches the object off. The word is fetched again on each change of
 * language, while the dots run on their own timer.
 */
#include "game/ui/menus/loading_screen.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/calls.h"
#include "game/core/game.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

constexpr int mostDots = 3;

/// Sits beside the screen's animator, whose events reach only its own object.
class LoadingScreenAnimationEventHandler : public Component {
public:
    Ref<LoadingScreen> loadingScreen;

    FIELDS(loadingScreen)

    void OnHide() {
        if (loadingScreen) {
            loadingScreen->OnHide();
        }
    }
};

}  // namespace

REGISTER_COMPONENT(AnimatedText);
REGISTER_COMPONENT(LoadingScreen);
REGISTER_COMPONENT(LoadingScreenAnimationEventHandler);
REGISTER_OPERATION(LoadingScreenAnimationEventHandler, OnHide);

void AnimatedText::Init(IUIView& view) {
    uiView = view;
    view.GetGame().localization->onLocalizationChanged.Add(this,
                                                           &AnimatedText::OnLocalizationChanged);
    // The event only reports later changes, so the first word is fetched by hand.
    OnLocalizationChanged();
}

void AnimatedText::Update() {
    timer += GetTime().delta * speed;
    // The timer restarts from zero and drops the excess, so a step takes slightly longer than 1 /
    // `speed` seconds.
    if (timer > 1.0f) {
        timer = 0.0f;
        ShowText();
        // Counts 0, 1, 2, 3 and back to 0: after three dots, (3 + 1) % 4 gives the bare word.
        dots = (dots + 1) % (mostDots + 1);
    }
}

void AnimatedText::OnLocalizationChanged() {
    // The word is kept without its dots, so that each step can append a fresh count.
    word = uiView->GetGame().localization->GetText(localizationKey);
    ShowText();
}

void AnimatedText::ShowText() {
    textComponent->SetText(word + std::string(dots, '.'));
}

void LoadingScreen::Init(UserInterface& root) {
    ui = root;
    loadingAnimatedText->Init(*this);
}

void LoadingScreen::Show() {
    progressBarFill->fillAmount = 0.0f;
    // The object was switched off by the last `OnHide`, so it is activated before its state is
    // played.
    animator->Object().SetActive(true);
    animator->Play(showStateName, 0, 0.0f);
    isShown = true;
}

void LoadingScreen::Hide() {
    progressBarFill->fillAmount = 1.0f;
    // The object stays active and `isShown` stays true until the animation's event arrives.
    animator->Play(hideStateName, 0, 0.0f);
}

void LoadingScreen::OnHide() {
    animator->Object().SetActive(false);
    isShown = false;
}

}  // namespace rebloom
