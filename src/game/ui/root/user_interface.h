#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class BuildingProgressBarsView;
class CameraSpaceView;
class Game;
class GameView;
class Joystick;
class NoInternetView;
class NoSkipitsView;
class RuinsProgressBarsView;
class TreeHealthBarsView;

/// The root of the interface, which holds every view.
class UserInterface : public Component {
public:
    Ref<Game> game;
    Ref<Joystick> joystick;
    Ref<GameView> gameView;
    Ref<NoInternetView> noInternetView;
    Ref<NoSkipitsView> noSkipitsView;
    Ref<TreeHealthBarsView> treeHealthBarsView;
    Ref<BuildingProgressBarsView> buildingProgressBarsView;
    Ref<RuinsProgressBarsView> ruinsProgressBarsView;
    Ref<CameraSpaceView> cameraSpaceView;

    // clang-format off
    FIELDS(joystick,
           gameView,
           treeHealthBarsView,
           buildingProgressBarsView,
           ruinsProgressBarsView,
           cameraSpaceView)
    // clang-format on

    /// Needs the entity world and the language table.
    void Init(Game& root);

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
