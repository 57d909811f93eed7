#pragma once

namespace rebloom::components {

/// The character arrived in this frame; gone at the end of the update group.
struct OnCharacterPathfindingReachedDestination {};

/// On arriving, the resident is to take its waiting pose.
struct SetWaitingForLeaderAnimationOnPathfindingReachDestination {};

/// On arriving, the character is to shrink away.
struct DestroyCharacterOnPathfinding {};

}  // namespace rebloom::components
