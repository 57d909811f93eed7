/*
 * Declares the root that ties the views together. It holds a reference to each view and one to the
 * game, so that a view with its `ui` set can reach both.
 */
#pragma once

#include "engine/scene/component.h"

namespace rebloom {

// Forward declarations are enough for the references below, and spare users of this header the
// views' own headers. Code that calls into a view has to include that view's header itself.
class BuildingProgressBarsView;
class CameraSpaceView;
class CityCompletedView;
class ComicsView;
class DevGameView;
class ExchangerViews;
class Game;
class GameView;
class Joystick;
class JoystickFinger;
class LoadingScreen;
class MainMenuView;
class NoInternetView;
class NoSkipitsView;
class PerksView;
class PlayerDeathView;
class RateUsView;
class ResidentGroupView;
class RuinsProgressBarsView;
class SettingsView;
class ShopView;
class TreeHealthBarsView;
class TutorialView;
class UpgradesView;
class WinView;

/// The root of the interface, which holds every view.
class UserInterface : public Component {
public:
    // Not touched by `Init`, unlike the views that follow.
    Ref<Joystick> joystick;
    Ref<JoystickFinger> joystickFinger;
    Ref<LoadingScreen> loadingScreen;
    Ref<MainMenuView> mainMenuView;
    Ref<GameView> gameView;
    Ref<WinView> winView;
    Ref<CityCompletedView> cityCompletedView;
    Ref<ExchangerViews> exchangerViews;
    Ref<UpgradesView> upgradesView;
    Ref<ResidentGroupView> residentGroupView;
    Ref<SettingsView> settingsView;
    Ref<ComicsView> comicsView;
    Ref<PerksView> perksView;
    Ref<RateUsView> rateUsView;
    // While this or `noSkipitsView` is shown, `TimeControl` stops the game's time and
    // `ResidentGroupView` ignores presses.
    Ref<ShopView> shopView;
    Ref<TutorialView> tutorialView;
    Ref<NoInternetView> noInternetView;
    Ref<NoSkipitsView> noSkipitsView;
    Ref<TreeHealthBarsView> treeHealthBarsView;
    Ref<BuildingProgressBarsView> buildingProgressBarsView;
    Ref<RuinsProgressBarsView> ruinsProgressBarsView;
    Ref<PlayerDeathView> playerDeathView;
    Ref<CameraSpaceView> cameraSpaceView;
    Ref<DevGameView> devGameView;

    // `game` is left out because `Init` supplies it at run time.
    FIELDS(joystick, joystickFinger, loadingScreen, mainMenuView, gameView, winView,
           cityCompletedView, exchangerViews, upgradesView, residentGroupView, settingsView,
           comicsView, perksView, rateUsView, shopView, tutorialView, noInternetView, noSkipitsView,
           treeHealthBarsView, buildingProgressBarsView, ruinsProgressBarsView, playerDeathView,
           cameraSpaceView, devGameView)

    Ref<Game> game;

    /// Needs the entity world and the language table.
    void Init(Game& root);

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
