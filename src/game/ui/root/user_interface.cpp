/*
 * Connects the views to the game at startup. `Init` stores the game and then hands itself to the
 * views, either through their own `Init` or by setting `ui` directly. From then on a view reaches
 * the game, and its sibling views, through this root.
 */
#include "game/ui/root/user_interface.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/required_fields.h"
#include "game/core/game.h"
#include "game/perks/perks_view.h"
#include "game/services/connectivity/no_internet_view.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/developer/dev_game_view.h"
#include "game/ui/exchanger/exchanger_view.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/game_view/camera_space_view.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/menus/comics_view.h"
#include "game/ui/menus/joystick_finger.h"
#include "game/ui/menus/loading_screen.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/menus/player_death_view.h"
#include "game/ui/menus/rate_us_view.h"
#include "game/ui/menus/settings_view.h"
#include "game/ui/menus/tutorial_view.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/resident_group/resident_group_view.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/upgrades/upgrades_view.h"

namespace rebloom {

REGISTER_COMPONENT(UserInterface);

void UserInterface::Init(Game& root) {
    LogInfo("UserInterface.Init()");
    // Must come before the views, since some use the game inside their `Init`: `SettingsView`
    // reads the settings and subscribes to the localization there.
    game = root;

    joystickFinger->Init(*this);
    loadingScreen->Init(*this);
    mainMenuView->Init(*this);
    gameView->Init(*this);
    // Views that are given no `Init` call here get only the back reference, which `GetGame` needs.
    cameraSpaceView->ui = this;
    winView->Init(*this);
    cityCompletedView->ui = this;
    exchangerViews->Init(*this);
    upgradesView->Init(*this);
    residentGroupView->Init(*this);
    settingsView->Init(*this);
    comicsView->ui = this;
    perksView->ui = this;
    rateUsView->Init(*this);
    shopView->Init(*this);
    tutorialView->ui = this;
    noInternetView->Init(*this);
    noSkipitsView->Init(*this);
    treeHealthBarsView->Init(*this);
    buildingProgressBarsView->ui = this;
    ruinsProgressBarsView->ui = this;
    playerDeathView->Init(*this);
    devGameView->Init(*this);
}

void UserInterface::Check(Problems& problems) const {
    // The views are dereferenced without null tests, in `Init` and elsewhere, so an unassigned one
    // has to be reported.
    RequireEveryField(*this, problems);
}

}  // namespace rebloom
