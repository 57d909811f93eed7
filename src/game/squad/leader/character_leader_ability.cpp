/*
 * Seats followers in the numbered slots of a squad formation and closes the gaps they leave. A
 * slot has an occupied flag and an entity id, and the follower keeps the same slot number, so
 * these must change together. Attaching takes the lowest free slot; detaching frees it and can
 * pull later members forward. Members are looked up by entity id on each call, so one whose
 * component is gone comes back as null.
 */
#include "game/squad/leader/character_leader_ability.h"

#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/perks/game_perks.h"
#include "game/perks/workers_perk.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/leader_components.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterLeaderAbility);

void CharacterLeaderAbility::Init(Character& owner) {
    Register(owner, components::CharacterLeaderAbility{this});
    // One slot for each formation point, so a slot number is also a valid point index.
    const size_t slots = GetGame().gameConfig->squadFormationPoints->value.size();
    occupiedPoints.assign(slots, false);
    joinedCharactersEntities.assign(slots, {});
}

Character* CharacterLeaderAbility::MemberAt(int slot) const {
    // The flag decides: a freed slot keeps its old entity id, which must not be read. The slot
    // number itself isn't checked.
    if (!occupiedPoints[slot]) {
        return nullptr;
    }
    const auto* member = GetWorld().Find<components::Character>(joinedCharactersEntities[slot]);
    return member ? member->value.Get() : nullptr;
}

CharacterFollowerAbility* CharacterLeaderAbility::FollowerAt(int slot) const {
    if (!occupiedPoints[slot]) {
        return nullptr;
    }
    const auto* follower =
        GetWorld().Find<components::CharacterFollowerAbility>(joinedCharactersEntities[slot]);
    // A deactivated follower gives null here although it still holds its slot.
    return follower ? follower->value.Get() : nullptr;
}

Vec3 CharacterLeaderAbility::FormationOffset(int pointIndex) const {
    const std::vector<Vec3>& points = GetGame().gameConfig->squadFormationPoints->value;
    // Slot -1 of a detached follower ends here too and gets a zero offset, the leader's own
    // position.
    if (pointIndex < 0 || pointIndex >= std::ssize(points)) {
        LogError("{}: the squad has no formation point {}", Object().name, pointIndex);
        return {};
    }
    return points[pointIndex] * formationScale;
}

int CharacterLeaderAbility::FindFirstSlot(auto isWanted) const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (isWanted(slot)) {
            return slot;
        }
    }
    return -1;
}

int CharacterLeaderAbility::GetFirstFreePointIndex() const {
    return FindFirstSlot([this](int slot) { return !occupiedPoints[slot]; });
}

int CharacterLeaderAbility::FindFirstResident() const {
    return FindFirstSlot([this](int slot) { return MemberAt(slot) && MemberAt(slot)->resident; });
}

int CharacterLeaderAbility::FindFirstFollower() const {
    const WorkersPerk& goldWorkers = *GetGame().perks->workersPerk;
    // Members owned by the workers perk are passed over.
    return FindFirstSlot(
        [&](int slot) { return FollowerAt(slot) && !goldWorkers.Owns(*MemberAt(slot)); });
}

void CharacterLeaderAbility::AttachFollower(CharacterFollowerAbility& follower) {
    // A full squad leaves the follower untouched, so the caller can't assume that it joined.
    if (IsFull()) {
        return;
    }
    follower.leader = this;
    follower.hasLeader = true;
    follower.rotateTowardsPlayer = false;
    Seat(follower, GetFirstFreePointIndex());
    ++joinedCharactersCount;
}

void CharacterLeaderAbility::DetachFollower(CharacterFollowerAbility& follower, bool reformation) {
    if (!follower.hasLeader) {
        LogInfo("That follower doesn't have leader to detach");
        return;
    }
    if (follower.leader != this) {
        LogInfo("That follower is not attached to this leader");
        return;
    }
    // The slot must be freed while the follower still knows its number, which becomes -1 below.
    occupiedPoints[follower.positionIndex] = false;
    --joinedCharactersCount;
    follower.leader = nullptr;
    follower.hasLeader = false;
    follower.positionIndex = -1;
    if (reformation) {
        Reformation();
    }
    LogInfo("Follower {} was detached.", follower.Object().name);
}

void CharacterLeaderAbility::Reformation() {
    // Moves the last members into the first gaps. With slots 0, 2 and 3 taken, the member in 3
    // goes to 1; the one in 2 then finds only gap 3 and stays. Slot 0 has nothing before it.
    for (int slot = SlotCount() - 1; slot > 0; --slot) {
        CharacterFollowerAbility* follower = FollowerAt(slot);
        const int gap = GetFirstFreePointIndex();
        if (follower && gap >= 0 && gap < slot) {
            // Seating only marks the new slot, so the old one has to be freed here or the member
            // would hold two.
            occupiedPoints[slot] = false;
            Seat(*follower, gap);
        }
    }
}

void CharacterLeaderAbility::Seat(CharacterFollowerAbility& follower, int slot) {
    follower.positionIndex = slot;
    occupiedPoints[slot] = true;
    joinedCharactersEntities[slot] = follower.character->entityId;
}

void CharacterLeaderAbility::TeleportFollowersToSquadFormationPoints() {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // Skips empty slots and members that are deactivated.
        if (CharacterFollowerAbility* follower = FollowerAt(slot)) {
            follower->TeleportToSquadFormationPoint();
        }
    }
}

}  // namespace rebloom
