#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class Image;
class RectTransformMover;

/// Asks for one to five stars. Once the player has voted it never shows again.
class RateUsView : public IUIView {
public:
    Ref<SceneObject> bg;
    Ref<RectTransformMover> panelMover;
    Ref<Button> buttonLater;
    Ref<Button> buttonVote;
    Ref<Button> buttonClose;
    std::vector<Ref<Image>> starsImages;
    std::vector<Ref<Button>> starsButtons;
    Color defaultStarColor;
    Color darkStarColor;
    std::vector<Ref<SceneObject>> disableObjectsOnVote;  // the question
    std::vector<Ref<SceneObject>> enableObjectsOnVote;   // the thanks
    /// Opened by five stars, unless it is empty.
    std::string storePageURL;

    FIELDS(bg, panelMover, buttonLater, buttonVote, buttonClose, starsImages, starsButtons,
           defaultStarColor, darkStarColor, disableObjectsOnVote, enableObjectsOnVote, storePageURL)

    bool show = false;

    void Init(UserInterface& root);
    void Show(float delay);
    void Show();
    void Hide();

private:
    bool HasVoted() const;
    void ShowThanks(bool shown);
    void ResetStuff();
    void OnStarClicked(int starNumber);
    void OnVoteClicked();
    Routine showAfter(float delay);
    Routine thankAndHide();

    int userVote = 0;
};

}  // namespace rebloom
