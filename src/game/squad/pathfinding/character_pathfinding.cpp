/*
 * Turns each ability's target into a point to walk to, compares it with the character's position,
 * and then either sets a velocity or reports the arrival. The steps share sampledTargetPosition:
 * SampleTarget writes it, and the arrival test, the waypoint search and a teleport read it, so
 * sampling comes first. Walkers that go through obstacles and those on a custom path bypass the
 * navigation mesh.
 */
#include "game/squad/pathfinding/character_pathfinding.h"

#include <utility>

#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/pathfinding/pathfinding_components.h"
#include "game/squad/walker/advanced_walker_controller.h"

namespace rebloom::systems {
namespace {

using Ability = CharacterPathfindingAbility;

// How far the mesh may lie from a point and still be found, for targets as well as for the walker
// itself.
constexpr float sampleRadius = 20.0f;
constexpr float buildingReach = 0.5f;

struct Waypoint {
    Vec3 position;
    // True by default, so that a point returned without a calculated path is approached without
    // overshooting.
    bool isLast = true;
};

// Null when no custom path is in use or the index has passed its end. Callers then fall back to
// the mesh.
const Transform* CustomPathPoint(const Ability& ability) {
    const bool isOnPath =
        ability.useCustomPath && ability.customPathCurrentPoint < std::ssize(ability.customPath);
    return isOnPath ? ability.customPath[ability.customPathCurrentPoint].Get() : nullptr;
}

/// False once the last point is reached, or without a custom path.
bool AdvanceCustomPath(Ability& ability) {
    // With three points, indices 0 and 1 advance to 1 and 2. At index 2 the flag drops, and from
    // the next run the ability's ordinary target applies again.
    ability.useCustomPath &= ability.customPathCurrentPoint + 1 < std::ssize(ability.customPath);
    if (ability.useCustomPath) {
        ++ability.customPathCurrentPoint;
    }
    return ability.useCustomPath;
}

/// A point with no mesh near it leaves the last sample standing.
void Sample(Ability& ability, Vec3 point, const Navigation& navigation) {
    if (const auto nearest = navigation.SamplePosition(point, sampleRadius)) {
        ability.sampledTargetPosition = *nearest;
    }
}

void SampleTarget(Ability& ability, const Navigation& navigation) {
    if (ability.goThroughObstacles) {
        ability.sampledTargetPosition = ability.target;
    } else if (const Transform* point = CustomPathPoint(ability)) {
        ability.sampledTargetPosition = point->Position();
    } else {
        Sample(ability, ability.target, navigation);
    }
}

Waypoint NextWaypoint(const Ability& ability, Vec3 position, NavRoute& route,
                      const Navigation& navigation) {
    if (ability.goThroughObstacles || CustomPathPoint(ability)) {
        return {ability.sampledTargetPosition};
    }
    // A walker pushed off the mesh starts from the nearest spot on it, or from its own position if
    // none is in range.
    const Vec3 start = navigation.SamplePosition(position, sampleRadius).value_or(position);
    const NavPath path = navigation.CalculatePath(start, ability.sampledTargetPosition, route);
    // Fewer than two corners give no direction to walk in, so the walker heads straight for the
    // unsampled target.
    if (path.cornerCount < 2) {
        return {ability.target};
    }
    // Corner 0 is the start, so corner 1 is the next point to reach. With two corners it is also
    // the end; with three it is a bend, taken at full speed.
    return {path.Corners()[1], path.cornerCount == 2};
}

/// Full speed, but no further than the end of the way: a frame that carried a walker past it would
/// make it turn back, and past it again, for as long as frames are that long.
void WalkToward(AdvancedWalkerController& walker, Vec3 position, Waypoint waypoint,
                float frameTime) {
    const Vec3 way = ProjectOnPlane(waypoint.position - position, walker.Object().Up());
    const float stride = walker.movementSpeed * frameTime;
    const float left = Length(way);
    // At a speed of 5 and a frame of 0.1 s the stride is 0.5, so with 0.2 left the pace is 0.4. A
    // stride of zero never passes the comparison, which rules out a division by zero.
    const float pace = waypoint.isLast && left < stride ? left / stride : 1.0f;
    walker.SetManualVelocity(Normalized(way) * pace);
}

// Clears the requests as it goes, so that each is carried out once. If no mesh lies near the
// custom destination, the jump goes to the position sampled before.
void Teleport(Ability& ability, const Navigation& navigation) {
    ability.teleportToDestination = false;
    if (std::exchange(ability.teleportToCustomDestination, false)) {
        Sample(ability, ability.teleportToCustomDestinationPosition, navigation);
    } else {
        ability.character->advancedWalkerController->SetManualVelocity({});
    }
    ability.character->Teleport(ability.sampledTargetPosition);
}

}  // namespace

REGISTER_COMPONENT(systems::CharacterPathfinding);

void CharacterPathfinding::Run(World& world, Game&) {
    const Navigation& navigation = GetScene().Get<Navigation>();
    for (auto [entity, record] : world.Filter<components::CharacterPathfindingAbility>()) {
        const Character* character = record.value ? record.value->character.Get() : nullptr;
        if (!character || !character->mainRigidbody || !character->advancedWalkerController) {
            continue;
        }
        Ability& ability = *record.value;
        AdvancedWalkerController& walker = *character->advancedWalkerController;
        const Vec3 position = character->mainRigidbody->StepPosition();
        // The flag is rebuilt in each run, and its old value tells a new arrival from standing
        // still: ten runs at the target raise one event.
        const bool wasReached = std::exchange(ability.hasReachedDestination, false);

        SampleTarget(ability, navigation);
        if (!IsAtTarget(ability, position)) {
            NavRoute& route = world.Ensure<components::CharacterRoute>(entity).value;
            WalkToward(walker, position, NextWaypoint(ability, position, route, navigation),
                       GetTime().delta);
            // Comes after WalkToward, so that the stop in an ordinary teleport overrides the
            // velocity just set.
            if (ability.teleportToDestination) {
                Teleport(ability, navigation);
            }
        } else if (!AdvanceCustomPath(ability)) {
            // Only the end of the way gets here. At a point in the middle of a custom path the
            // walker keeps its velocity, and the next run aims at the following point.
            walker.SetManualVelocity({});
            ability.hasReachedDestination = true;
            if (!wasReached) {
                world.Ensure<components::OnCharacterPathfindingReachedDestination>(entity);
            }
        }
    }
}

// A target 3 above the character and 0.1 to the side is reached in 2D with a threshold of 0.2, but
// not in 3D. For buildings the fixed reach wins over the ability's own threshold.
bool CharacterPathfinding::IsAtTarget(const Ability& ability, Vec3 position) const {
    const Vec3 way = ability.sampledTargetPosition - position;
    const float distance = Length(ability.checkReaching2D ? Flat(way) : way);
    if (ability.isTargetAreBuilding) {
        return distance <= buildingReach;
    }
    return distance <= (ability.overrideDistanceToTargetTreshold ? ability.distanceToTargetTreshold
                                                                 : distanceToTargetTreshold);
}

}  // namespace rebloom::systems
