#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/component.h"

namespace rebloom {

class Game;

/// A step of the simulation. It runs once it has its line in system_order.cpp.
using GameSystem = System<Game>;

/// A system with authored tuning: a component somewhere under the `EcsController`. Where the scene
/// has none, one with its defaults is added.
class SceneSystem : public Component, public GameSystem {};

}  // namespace rebloom
