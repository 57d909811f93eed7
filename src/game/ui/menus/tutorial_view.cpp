/*
 * Shows the steering finger if the stored preferences have no record of it, and withdraws it once
 * the player steers.
 */
#include "game/ui/menus/tutorial_view.h"

#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/squad/leader/steering.h"
#include "game/ui/root/rect_transform_mover.h"

namespace rebloom {
namespace {

constexpr std::string_view wasShownKey = "TutorialFingerWasShown";

}  // namespace

REGISTER_COMPONENT(TutorialView);

void TutorialView::Show() {
    Preferences& store = GetGame().Store();
    if (!store.HasKey(wasShownKey)) {
        // Recorded before the slide starts, so quitting midway does not bring the finger back.
        store.SetInt(wasShownKey, 1);
        store.Flush();
        tutorialFingerMover->Show();
    }
}

void TutorialView::Hide() {
    tutorialFingerMover->Hide();
}

void TutorialView::Update() {
    // `Hide` may repeat every frame, because the mover ignores the state it already has.
    if (ui && IsPlayerSteering(GetGame())) {
        Hide();
    }
}

}  // namespace rebloom
