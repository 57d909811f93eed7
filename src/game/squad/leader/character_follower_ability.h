#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// Lets a character be a member of a squad. Without a leader it is free, and waits to be picked up.
class CharacterFollowerAbility : public CharacterAbility {
public:
    bool overrideLeaderRadius = false;
    float overrideLeaderRadiusValue = 0.0f;
    /// Keeps to the point `formationPointIndex` beside the leader, whichever slot it holds.
    bool alwaysUseFormationPoint = false;
    int formationPointIndex = 0;
    bool rotateTowardsPlayer = false;
    bool dontPlaySoundOnJoin = false;

    FIELDS(overrideLeaderRadius, overrideLeaderRadiusValue, alwaysUseFormationPoint,
           formationPointIndex, rotateTowardsPlayer, dontPlaySoundOnJoin)

    bool hasLeader = false;
    Ref<CharacterLeaderAbility> leader;
    int positionIndex = 0;  // its slot; -1 once detached

    void Init(Character& owner);
    void Activate();
    /// Until it is activated again, it neither follows nor can be picked up.
    void Deactivate();

    /// These two need a leader.
    bool InLeaderRadius(float addDistance = 0.0f) const;
    bool IsLeaderInDamageArea() const;

    /// To its slot around the leader, if it has one.
    void TeleportToSquadFormationPoint();
    /// To its slot in a loose formation around any point.
    void TeleportToSquadFormationPoint(Vec3 customCenter);

private:
    void TeleportToWalkable(Vec3 point);
};

}  // namespace rebloom
