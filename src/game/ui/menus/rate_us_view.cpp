/*
 * Asks for a star rating, stores it and reports it. `Show` resets the panel to the question with
 * no star chosen, a star click sets `userVote` and reveals the vote button, and the vote click
 * closes the panel, directly or after a thank-you. The presence of the stored key, whatever its
 * value, marks the player as having voted and blocks both another showing and another vote.
 */
#include "game/ui/menus/rate_us_view.h"

#include "engine/canvas/image.h"
#include "engine/store/preferences.h"
#include "engine/window/device.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "providers/analytics.h"
#include "providers/providers.h"

namespace rebloom {
namespace {

constexpr std::string_view voteKey = "rate_us";
constexpr int goodVote = 4;
constexpr int bestVote = 5;
constexpr float thanksDuration = 1.5f;

}  // namespace

REGISTER_COMPONENT(RateUsView);

void RateUsView::Init(UserInterface& root) {
    ui = root;
    buttonLater->Init(*this, this, &RateUsView::Hide);
    buttonVote->Init(*this, this, &RateUsView::OnVoteClicked);
    buttonClose->Init(*this, this, &RateUsView::Hide);
    for (int star = 0; star < std::ssize(starsButtons); ++star) {
        // `star` is captured by value, so each button keeps its own number; index 0 stands for one
        // star.
        starsButtons[star]->Init(*this, this, [this, star] { OnStarClicked(star + 1); });
    }
}

void RateUsView::Show(float delay) {
    StartRoutine(showAfter(delay));
}

Routine RateUsView::showAfter(float delay) {
    co_await Seconds(delay);
    // Whether the player has voted is checked after the wait, so a vote made in the meantime still
    // keeps the panel closed.
    Show();
}

void RateUsView::Show() {
    if (HasVoted()) {
        return;
    }
    show = true;
    bg->SetActive(true);
    panelMover->Show();
    ResetStuff();
}

void RateUsView::ResetStuff() {
    ShowThanks(false);
    // Zero stars clears the last choice: the vote button disappears and all stars turn dark.
    OnStarClicked(0);
}

void RateUsView::Hide() {
    show = false;
    bg->SetActive(false);
    panelMover->Hide();
}

bool RateUsView::HasVoted() const {
    return GetGame().Store().HasKey(voteKey);
}

void RateUsView::ShowThanks(bool shown) {
    SetActive(disableObjectsOnVote, !shown);
    SetActive(enableObjectsOnVote, shown);
}

void RateUsView::OnStarClicked(int starNumber) {
    userVote = starNumber;
    buttonVote->Object().SetActive(starNumber > 0);
    for (int star = 0; star < std::ssize(starsImages); ++star) {
        // With `starNumber` 3, the images 0 to 2 are bright and the rest dark.
        starsImages[star]->color = star < starNumber ? defaultStarColor : darkStarColor;
    }
}

void RateUsView::OnVoteClicked() {
    if (HasVoted()) {
        return;  // a second tap on the panel as it slides away
    }
    // One to three stars get the thanks first; four or five close the panel at once, and only five
    // can open the store page.
    if (userVote < goodVote) {
        StartRoutine(thankAndHide());
    } else {
        Hide();
    }
    if (userVote == bestVote && !storePageURL.empty()) {
        GetScene().Get<Device>().openAddress(storePageURL);
    }
    // From here on `HasVoted` is true, which turns away further taps while the thanks are still on
    // screen.
    GetGame().Store().SetInt(voteKey, userVote);
    GetGame().Store().Flush();
    // The one event that bypasses the sender: the vote goes to the service as it stands.
    const Json parameters = Json::Object({{"rate_result", userVote}});
    GetScene().Get<Providers>().analytics->ReportEvent("rate_us", parameters.Text());
}

Routine RateUsView::thankAndHide() {
    // The question returns only with the next `ResetStuff`, so the thanks stay in place while the
    // panel leaves.
    ShowThanks(true);
    co_await Seconds(thanksDuration);
    Hide();
}

}  // namespace rebloom
