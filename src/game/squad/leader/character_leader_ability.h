#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

class ResidentGroup;

/// Leads a squad, whose members each hold a slot: one of the game's formation points.
class CharacterLeaderAbility : public CharacterAbility {
public:
    /// Followers stand still within this distance.
    float leaderRadius = 5.0f;
    float formationScale = 1.0f;

    FIELDS(leaderRadius, formationScale)

    std::vector<bool> occupiedPoints;
    /// By slot. An entry means something only while its slot is occupied.
    std::vector<Entity> joinedCharactersEntities;
    int joinedCharactersCount = 0;

    Ref<CharacterFollowerAbility> nearestFreeFollower;
    float nearestFreeFollowerDistance = 0.0f;
    Ref<ResidentGroup> nearestResidentGroup;
    float nearestResidentGroupDistance = 0.0f;

    void Init(Character& owner);

    int SlotCount() const { return static_cast<int>(occupiedPoints.size()); }
    bool IsFull() const { return joinedCharactersCount == SlotCount(); }
    /// Null for a free slot, and for a member that has left the simulation.
    Character* MemberAt(int slot) const;
    /// Where a formation point lies from the formation's centre. An index past the formation logs
    /// an error and gives the centre itself.
    Vec3 FormationOffset(int pointIndex) const;

    /// These three give the lowest such slot, or -1.
    int GetFirstFreePointIndex() const;
    int FindFirstResident() const;
    int FindFirstFollower() const;  // other than a gold worker

    /// Gives a free follower the lowest free slot. Does nothing when the squad is full.
    void AttachFollower(CharacterFollowerAbility& follower);
    void DetachFollower(CharacterFollowerAbility& follower, bool reformation);
    /// Fills the gaps in the low slots with the followers from the highest.
    void Reformation();
    void TeleportFollowersToSquadFormationPoints();

private:
    /// Null also for a member whose follower ability is deactivated.
    CharacterFollowerAbility* FollowerAt(int slot) const;
    int FindFirstSlot(auto isWanted) const;
    void Seat(CharacterFollowerAbility& follower, int slot);
};

}  // namespace rebloom
