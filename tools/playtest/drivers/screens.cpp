/*
 * Works out which screen is in front by looking for the button that leads out of it. Candidates
 * are tried from front to back, and the first whose button can be tapped gives its name and that
 * button. If there is none, the name comes from the state of the game alone, and the caller gets
 * no button to tap.
 */
#include "tools/playtest/drivers/screens.h"

#include "game/core/game.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/comic/comic.h"
#include "game/flow/location/locations.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/ui/menus/comics_view.h"
#include "game/ui/menus/loading_screen.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/menus/player_death_view.h"
#include "game/ui/menus/rate_us_view.h"
#include "game/ui/menus/settings_view.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "providers/local/house_ads.h"
#include "providers/providers.h"
#include "tools/playtest/drivers/thumb.h"

namespace rebloom {
namespace {

/// Spares the search for a tap point, which walks the whole interface.
const Button* OnlyIf(bool isShown, const Ref<Button>& button) {
    // Null stands for a hidden screen, so CanTap has to take a null button as one that can't be
    // tapped.
    return isShown ? button.Get() : nullptr;
}

const Button* ComicSkipButton(const UserInterface& ui) {
    // The comic is searched for at each call, and its absence simply rules this screen out.
    const Comic* comic = ui.comicsView->comicContainer->FindFirst<Comic>();
    return comic ? comic->skipButton.Get() : nullptr;
}

std::string_view ScreenWithoutButtons(const Game& game) {
    // The cast gives null when another kind of provider serves the advertisements, and the check
    // for one is then skipped.
    const auto* ads = dynamic_cast<HouseAds*>(game.GetScene().Get<Providers>().ads.Get());
    if (ads && ads->IsShowing()) {
        return "advertisement";
    }
    if (game.ui->loadingScreen->isShown) {
        return "loading";
    }
    if (!game.locations->loadedLocation) {
        return game.cities->loadedCity ? "city" : "switch";
    }
    // A loaded level counts as play only while winning is allowed and no transition is running;
    // otherwise it is still a switch.
    return game.win->allow && !game.gameTransitions->IsSwitching() ? "play" : "switch";
}

}  // namespace

Screen FrontScreen(const Game& game) {
    const UserInterface& ui = *game.ui;
    const Screen frontToBack[] = {
        {"terms", ui.settingsView->termsExitButton.Get()},
        {"settings", ui.settingsView->exitButton.Get()},
        {"no_skipits", OnlyIf(ui.noSkipitsView->isShown, ui.noSkipitsView->closeButton)},
        {"shop", OnlyIf(ui.shopView->isShown, ui.shopView->exitButton)},
        {"rate_us", OnlyIf(ui.rateUsView->show, ui.rateUsView->buttonClose)},
        {"upgrades", OnlyIf(ui.upgradesView->isShown, ui.upgradesView->exitButton)},
        {"death", OnlyIf(ui.playerDeathView->isShown, ui.playerDeathView->tapToContinueButton)},
        {"win", ui.winView->exitButton.Get()},
        {"map", ui.mainMenuView->playButton.Get()},
        {"comic", ComicSkipButton(ui)},
    };
    // The order settles which of several open screens is named: with the settings open over the
    // map, both buttons might pass, and the settings must win.
    for (const Screen& screen : frontToBack) {
        if (CanTap(screen.wayOn)) {
            return screen;
        }
    }
    return {ScreenWithoutButtons(game)};
}

}  // namespace rebloom
