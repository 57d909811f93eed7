#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class ExperienceLevel;

/// A place for the player, from some experience level on. None stands for the first level.
class PlayerMarker : public Component {
public:
    ExperienceLevel* requiredExperienceLevel = nullptr;

    FIELDS(requiredExperienceLevel)

    int RequiredLevelIndex() const;
};

/// Where the player enters the level.
class PlayerSpawnPosition : public PlayerMarker {};

/// Where the player comes back after death.
class PlayerReSpawnPosition : public PlayerMarker {};

}  // namespace rebloom
