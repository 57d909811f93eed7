#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Animator;
class Image;
class Text;

/// A word with up to three dots that keep growing after it.
class AnimatedText : public Component {
public:
    Ref<Text> textComponent;
    float speed = 1.0f;  // dots per second
    std::string localizationKey;

    FIELDS(textComponent, speed, localizationKey)

    void Init(IUIView& view);

private:
    void Update() override;
    void OnLocalizationChanged();
    void ShowText();

    Ref<IUIView> uiView;
    std::string word;
    int dots = 0;
    float timer = 0.0f;
};

class LoadingScreen : public IUIView {
public:
    Ref<AnimatedText> loadingAnimatedText;
    Ref<Image> progressBarFill;
    /// Covers everything, this screen too; the switches fade it.
    Ref<Image> fadeInOutImage;
    float fadeDuration = 0.25f;
    /// Its object is the screen. The hiding state ends with the event "OnHide".
    Ref<Animator> animator;
    std::string showStateName;
    std::string hideStateName;

    FIELDS(loadingAnimatedText, progressBarFill, fadeInOutImage, fadeDuration, animator,
           showStateName, hideStateName)

    /// From `Show` to the end of the hiding animation.
    bool isShown = false;

    void Init(UserInterface& root);
    void Show();
    void Hide();
    void OnHide();
};

}  // namespace rebloom
