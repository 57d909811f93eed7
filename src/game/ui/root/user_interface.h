#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class BuildingProgressBarsView;
class CameraSpaceView;
class CityCompletedView;
class ComicsView;
class ExchangerViews;
class DevGameView;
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
    Ref<Game> game;
    Ref<Joystick> joystick;
    Ref<JoystickFinger> joystickFinger;
    Ref<LoadingScreen> loadingScreen;
    Ref<MainMenuView> mainMenuView;
    Ref<WinView> winView;
    Ref<CityCompletedView> cityCompletedView;
    Ref<ExchangerViews> exchangerViews;
    Ref<UpgradesView> upgradesView;
    Ref<ResidentGroupView> residentGroupView;
    Ref<ShopView> shopView;
    Ref<SettingsView> settingsView;
    Ref<ComicsView> comicsView;
    Ref<PerksView> perksView;
    Ref<RateUsView> rateUsView;
    Ref<TutorialView> tutorialView;
    Ref<PlayerDeathView> playerDeathView;
    Ref<GameView> gameView;
    Ref<NoInternetView> noInternetView;
    Ref<NoSkipitsView> noSkipitsView;
    Ref<TreeHealthBarsView> treeHealthBarsView;
    Ref<BuildingProgressBarsView> buildingProgressBarsView;
    Ref<RuinsProgressBarsView> ruinsProgressBarsView;
    Ref<CameraSpaceView> cameraSpaceView;
    Ref<DevGameView> devGameView;

    // clang-format off
    FIELDS(joystick,
           joystickFinger,
           tutorialView,
           mainMenuView,
           winView,
           cityCompletedView,
           playerDeathView,
           settingsView,
           rateUsView,
           loadingScreen,
           comicsView,
           perksView,
           gameView,
           exchangerViews,
           upgradesView,
           residentGroupView,
           shopView,
           noInternetView,
           noSkipitsView,
           treeHealthBarsView,
           buildingProgressBarsView,
           ruinsProgressBarsView,
           devGameView,
           cameraSpaceView)
    // clang-format on

    /// Needs the entity world and the language table.
    void Init(Game& root);

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
