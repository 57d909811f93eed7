#pragma once

#include "engine/navigation/nav_path.h"

namespace rebloom::components {

/// The way that the character last took to its target.
struct CharacterRoute {
    NavRoute value;
};

/// The character arrived in this frame; gone at the end of the update group.
struct OnCharacterPathfindingReachedDestination {};

/// On arriving, the resident is to take its waiting pose.
struct SetWaitingForLeaderAnimationOnPathfindingReachDestination {};

/// On arriving, the character is to shrink away.
struct DestroyCharacterOnPathfinding {};

}  // namespace rebloom::components
