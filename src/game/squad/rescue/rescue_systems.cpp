/*
 * Carries a rescue from the search to the release. The search stores each rescuer's nearest
 * eligible resident, and a rescuer that is close enough grabs it and so gains a process component.
 * While that component exists, other systems lead the rescuer to the destination, hold the
 * resident in front of it and turn the resident the same way. Arrival frees the resident and
 * removes the process, after which the rescuer can start again.
 */
#include "game/squad/rescue/rescue_systems.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/core/nearest.h"
#include "game/flow/segments/location_segment.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/pathfinding/pathfinding_components.h"
#include "game/squad/rescue/character_rescue_ability.h"
#include "game/squad/rescue/rescue_components.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_components.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom::systems {
namespace {

using Process = components::CharacterRescueProcess;
using Rescuer = components::CharacterRescueAbility;

/// A freed resident steps this far to its rescuer's left.
constexpr float stepAside = 1.2f;

/// A rescuer would only run against the wall of a segment that is still locked.
bool CanBeRescued(const Resident& resident) {
    // Has to come first: the ruins are dereferenced below without a test, which relies on a
    // trapped resident having some.
    if (!resident.IsTrapped()) {
        return false;
    }
    const Ref<LocationSegment>& segment = resident.ruins->locationSegment;
    // Ruins that belong to no segment count as unlocked.
    return !segment || segment->isUnlocked;
}

void SetFree(World& world, Resident& resident, const Transform& rescuerModel) {
    if (resident.CanBeReleased()) {
        resident.Release();
    }
    // Only a resident that was not inhabited is told to step aside and wait for a leader.
    if (resident.wasInhabited) {
        return;
    }
    const Character& freed = *resident.character;
    // With the rescuer at x = 10 and its right along +x, the resident walks to x = 8.8.
    freed.pathfindingAbility->SetTarget(rescuerModel.Position() - rescuerModel.Right() * stepAside);
    // The marker makes SetAnimationOnPathfinding give the resident its waiting pose at the end of
    // this walk.
    world.Ensure<components::SetWaitingForLeaderAnimationOnPathfindingReachDestination>(
        freed.entityId);
}

}  // namespace

REGISTER_COMPONENT(systems::CharacterBeingRescuedAnimation);
REGISTER_COMPONENT(systems::CharacterRescuerAnimation);
REGISTER_COMPONENT(systems::CharacterStartRescueResident);
REGISTER_COMPONENT(systems::RescueProcess);

void CharacterRescueAbilityFindNearestResident::Run(World& world, Game&) {
    for (auto [entity, rescuer] : world.Filter<Rescuer>()) {
        Nearest<Resident> nearest(rescuer.value->Position());
        for (auto [other, resident] : world.Filter<components::Resident>()) {
            if (CanBeRescued(*resident.value)) {
                nearest.Offer(*resident.value);
            }
        }
        // Overwritten in each run, also when nobody qualifies, so that a resident who is no longer
        // trapped is not kept as the nearest.
        rescuer.value->nearestResident = nearest.Get();
        rescuer.value->distanceToNearestResident = nearest.Distance();
    }
}

// The stored weight moves in a straight line and only the returned value is shaped by the curve,
// so the curve never feeds back into itself. At a layerWeightSpeed of 4 and frames of 0.05 s the
// weight changes by 0.2 a run and takes five runs to fade in.
float RescuePoseSystem::Fade(float& weight, bool isDragging) const {
    weight = MoveTowards(weight, isDragging ? 1.0f : 0.0f, layerWeightSpeed * GetTime().delta);
    return layerWeightCurve(weight);
}

// Goes through all residents, not just the dragged ones, so that the pose can fade out after the
// drag has ended.
void CharacterBeingRescuedAnimation::Run(World& world, Game&) {
    for (auto [entity, record] : world.Filter<components::Resident>()) {
        Resident& resident = *record.value;
        const bool isDragged = world.Has<components::CharacterBeingRescued>(entity);
        resident.character->mainAnimator->SetLayerWeight(
            resident.rescuedAnimationsLayerIndex,
            Fade(resident.rescuedAnimationsLayerWeight, isDragged));
    }
}

void CharacterRescuerAnimation::Run(World& world, Game&) {
    // By character, so that the pose also fades from a rescuer that was deactivated in mid-drag.
    for (auto [entity, character] : world.Filter<components::Character>()) {
        if (const auto& rescuer = character.value->rescueAbility) {
            character.value->mainAnimator->SetLayerWeight(
                rescuer->animationLayerIndex,
                Fade(rescuer->animationLayerWeight, world.Has<Process>(entity)));
        }
    }
}

void CharacterStartRescueResident::Run(World& world, Game&) {
    // A rescuer that is already dragging is left out, which keeps it to one resident at a time.
    for (auto [entity, record] : world.Filter<Rescuer>().Without<Process>()) {
        CharacterRescueAbility& rescuer = *record.value;
        // The nearest resident was stored by an earlier search, and two rescuers can share the
        // same one, so its state is checked again before the grab.
        if (rescuer.HasResidentWithin(activationDistance) && rescuer.nearestResident->IsTrapped()) {
            Resident& resident = *rescuer.nearestResident;
            const Vec3 border = resident.ruins->GetClosestPointOnBorders(resident.Position());
            // Continues the line from the resident through the closest border point. With the
            // resident at 0, the border at 2 and a rescueDistance of 3, the destination is at 5,
            // outside the ruins.
            rescuer.Grab(resident,
                         border + Normalized(border - resident.Position()) * rescueDistance);
        }
    }
}

void RescueProcess::Run(World& world, Game&) {
    for (auto [entity, rescuer] : world.Filter<Rescuer>().With<Process>()) {
        // If the resident has gone, the rescuer still walks on, and FinishRescueProcess ends the
        // drag on arrival.
        if (Resident* resident = rescuer.value->DraggedResident()) {
            const Transform& model = *rescuer.value->character->modelRootTransform;
            // Placed anew in each run instead of walking by itself. As the rescuer walks
            // backwards, in front of it means trailing behind its movement.
            resident->character->Teleport(model.Position() + model.Forward() * rescuedOffset);
        }
    }
}

void CharacterFollowsToRescueDestination::Run(World& world, Game&) {
    for (auto [entity, process, pathfinding] :
         world.Filter<Process, components::CharacterPathfindingAbility>()) {
        // Has to run after CharacterFollowsTheLeader, whose target it replaces; the other way
        // round, a rescuer in a squad would drag the resident after its leader.
        pathfinding.value->SetTarget(process.destination);
    }
}

void FinishRescueProcess::Run(World& world, Game& game) {
    for (auto [entity, rescuer, pathfinding] :
         world.Filter<Rescuer, components::CharacterPathfindingAbility>().With<Process>()) {
        // The flag speaks of the target at the last pathfinding run. Pathfinding must run between
        // a grab and this test, or an arrival at the earlier target would end the drag at once.
        if (!pathfinding.value->hasReachedDestination) {
            continue;
        }
        if (Resident* resident = rescuer.value->DraggedResident()) {
            SetFree(world, *resident, *rescuer.value->character->modelRootTransform);
        }
        // Also needed when the resident has gone, since otherwise the rescuer would stay in its
        // drag and could not start another.
        rescuer.value->LetGo();
        game.gameAudio->dog->Play();
    }
}

void CharacterRescuedTurnsTowardRescuer::Run(World& world, Game&) {
    for (auto [entity, rescued, character] :
         world.Filter<components::CharacterBeingRescued, components::Character>()) {
        // Once the rescuer has lost its ability, the resident keeps the rotation it had last.
        if (const Rescuer* rescuer = world.Find<Rescuer>(rescued.rescuerEntity)) {
            character.value->modelRootTransform->SetRotation(
                rescuer->value->character->modelRootTransform->Rotation());
        }
    }
}

}  // namespace rebloom::systems
