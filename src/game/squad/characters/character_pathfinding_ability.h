#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// What a character is walking to, for those who treat these differently.
enum class TargetKind { point, leader, building, ruinsPiece, tree };

/// The one way to send a character other than the player somewhere.
class CharacterPathfindingAbility : public CharacterAbility {
public:
    /// Walks straight at the target, without the navigation mesh.
    bool goThroughObstacles = false;
    /// Ignores height when it tests for arrival.
    bool checkReaching2D = false;
    bool overrideDistanceToTargetTreshold = false;
    float distanceToTargetTreshold = 0.05f;

    FIELDS(goThroughObstacles, checkReaching2D, overrideDistanceToTargetTreshold,
           distanceToTargetTreshold)

    Vec3 target{0.0f};
    bool isTargetAreLeader = false;
    bool isTargetAreBuilding = false;
    bool isTargetAreRuinsPiece = false;
    bool isTargetAreTree = false;
    /// The target's nearest point on the navigation mesh.
    Vec3 sampledTargetPosition{0.0f};
    bool hasReachedDestination = false;

    // A teleport is carried out in the first frame in which the character is not at its target.
    bool teleportToDestination = false;
    bool teleportToCustomDestination = false;
    Vec3 teleportToCustomDestinationPosition{0.0f};

    bool useCustomPath = false;
    std::vector<Ref<Transform>> customPath;
    int customPathCurrentPoint = 0;

    /// It starts with its own position as the target.
    void Init(Character& owner);
    /// The last target that is set in a frame is the one followed.
    void SetTarget(Vec3 point, TargetKind kind = TargetKind::point);
    /// Asks for a teleport to the point of the navigation mesh that is nearest to this one.
    void RequestTeleport(Vec3 position);
    /// Walks through these points in order, and arrives at the last.
    void UseCustomPath(std::vector<Ref<Transform>> path);
};

}  // namespace rebloom
