#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// Lets a dog drag trapped residents out from under their ruins.
class CharacterRescueAbility : public WorkAbility {
public:
    float autoCameUpDistance = 10.0f;
    float defaultRotationSpeed = 500.0f;
    float rescueRotationSpeed = 2000.0f;
    int animationLayerIndex = 5;

    FIELDS(autoCameUpDistance, defaultRotationSpeed, rescueRotationSpeed, animationLayerIndex)

    Ref<Resident> nearestResident;
    float distanceToNearestResident = 0.0f;
    float animationLayerWeight = 0.0f;

    void Init(Character& owner);
    /// A resident that is being dragged goes back to where it lay.
    void Deactivate();

    /// One of these two is called every frame; an approach begins with one bark.
    void OnStartAutoCameUpToResident();
    void OnStopAutoCameUpToResident() { wasComingToResidentLastFrame = false; }

    bool HasResidentWithin(float distance) const {
        return nearestResident && distanceToNearestResident <= distance;
    }
    /// Starts a drag, during which the rescuer walks backwards and turns fast.
    void Grab(Resident& resident, Vec3 destination);
    /// Ends the drag.
    void LetGo();
    /// Null without a drag, and once the resident has left the simulation.
    Resident* DraggedResident() const;

private:
    bool wasComingToResidentLastFrame = false;
};

}  // namespace rebloom
