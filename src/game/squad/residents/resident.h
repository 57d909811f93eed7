#pragma once

#include "game/core/saves/records.h"
#include "game/squad/characters/character_ability.h"

namespace rebloom {

class Location;
class ResidentGroup;
class ResidentHelpCloud;
class Ruins;
class RuinsPiece;

/// One of a level's people. It starts trapped under ruins or standing free, works in the squad once
/// released or hired, and at last moves into a finished house.
class Resident : public CharacterAbility {
public:
    using SaveData = ResidentSaveData;

    Ref<ResidentHelpCloud> helpCloud;
    /// Without one the resident takes no pose at all.
    std::string initialAnimation = "Sleep";
    bool randomInitialAnimation = false;
    std::vector<std::string> initialAnimations;
    std::vector<std::string> rescuedAnimations;
    int rescuedAnimationsLayerIndex = 0;
    std::string waitingForLeaderAnimation;

    FIELDS(helpCloud, initialAnimation, randomInitialAnimation, initialAnimations,
           rescuedAnimations, rescuedAnimationsLayerIndex, waitingForLeaderAnimation)

    bool wasReleased = false;
    bool wasHired = false;
    bool wasInhabited = false;
    bool isRescued = false;  // a rescuer has taken it

    bool isUnderRuinsOnStart = false;
    Ref<Ruins> ruins;
    std::vector<Ref<RuinsPiece>> ruinsPiecesAbove;
    float rescuedAnimationsLayerWeight = 0.0f;

    /// Whether it stands, this frame, in a group that is not yet paid for.
    bool isInResidentGroup = false;
    Ref<ResidentGroup> residentGroup;

    void Init(Character& owner);
    /// May come before `Init`.
    void DetermineRuinsPiecesAbove(const Ruins& cover);
    /// The ruins that list this resident, or null.
    Ruins* GetUnderRuins(const Location& location) const;
    /// Whether it still lies under its ruins, with nobody helping it.
    bool IsTrapped() const;

    /// Takes or leaves the initial pose.
    void SetInitialAnimation(bool on);
    void SetInitialAnimation(bool on, const std::string& animation);
    void ShowHelpCloud(bool shown);
    /// A rescuer has taken hold of it.
    void OnGrabbed();

    bool CanBeReleased() const { return !wasReleased && !wasInhabited; }
    /// Frees it, once, into the player's squad; if that is full it waits as a free follower.
    void Release();
    /// Makes it a worker, with the abilities that the game configuration allows.
    void AddComponents(bool attachToPlayer);

    void Teleport(Vec3 position);
    void TeleportToSquadFormationPoint();
    /// It then walks to the centre.
    void TeleportToSquadFormationPoint(Vec3 customCenter);

    /// Never drops a flag that the resident was loaded with.
    SaveData GetSaveData() const;
    /// A former squad member comes back as a free follower, and uses up the next place of a loose
    /// formation round the player's spawn position.
    void SetSaveData(const SaveData& record, Vec3 spawnPosition, int& nextPlace);
    /// Takes it out of the level, as one who already lives in a house.
    void SettleImmediate();

private:
    void GetUp(bool attachToPlayer);

    SaveData loadedRecord;
};

}  // namespace rebloom
