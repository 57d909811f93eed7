#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class RectTransformMover;
class Text;

/// Crowns a level, and leads on to the next.
class WinView : public IUIView {
public:
    Ref<RectTransformMover> titleMover;
    Ref<Text> titleText;
    Ref<Button> exitButton;

    FIELDS(titleMover, titleText, exitButton)

    void Init(UserInterface& root);
    void Show();
    void Hide();

private:
    void OnExitButtonClicked();
};

/// The banner over the map of a city that is complete.
class CityCompletedView : public IUIView {
public:
    Ref<RectTransformMover> titleMover;
    Ref<Text> titleText;
    /// The key of the title's text, which has "{0}" for the city's number.
    std::string titleBaseString;
    float showDuration = 3.0f;

    FIELDS(titleMover, titleText, titleBaseString, showDuration)

    void Show(int completedCityIndex);
    void Hide();
};

}  // namespace rebloom
