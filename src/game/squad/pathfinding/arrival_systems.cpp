/*
 * Reacts to the arrival event of pathfinding. A marker component on the character decides what an
 * arrival means: a waiting pose or removal. RemoveOneFrameComponents has to run after both
 * handlers, or they would miss the event.
 */
#include "game/squad/pathfinding/arrival_systems.h"

#include "game/squad/characters/character_components.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/pathfinding/pathfinding_components.h"
#include "game/squad/residents/resident.h"
#include "game/worksites/construction/construction_components.h"

namespace rebloom::systems {
namespace {

using Arrived = components::OnCharacterPathfindingReachedDestination;

}  // namespace

void SetAnimationOnPathfinding::Run(World& world, Game&) {
    using WaitsOnArrival = components::SetWaitingForLeaderAnimationOnPathfindingReachDestination;
    for (auto [entity, record] :
         world.Filter<components::Character>().With<Arrived, WaitsOnArrival>()) {
        const Character& character = *record.value;
        // A resident that found a leader on the way skips the pose but still loses its marker
        // below, so that a later arrival does not bring the pose back.
        if (character.resident && !character.Leader()) {
            Resident& resident = *character.resident;
            resident.SetInitialAnimation(true, resident.waitingForLeaderAnimation);
            if (character.followerAbility) {
                character.followerAbility->rotateTowardsPlayer = true;
            }
        }
        world.Remove<WaitsOnArrival>(entity);
    }
}

void DestroyCharacterOnPathfinding::Run(World& world, Game&) {
    for (auto [entity, record] : world.Filter<components::Character>()
                                     .With<Arrived, components::DestroyCharacterOnPathfinding>()) {
        record.value->ShrinkAway();
    }
}

// Events left standing would be handled a second time in the next run.
void RemoveOneFrameComponents::Run(World& world, Game&) {
    world.RemoveAll<components::BuildingOnConstructed>();
    world.RemoveAll<Arrived>();
}

}  // namespace rebloom::systems
