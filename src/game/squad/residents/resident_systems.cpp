/*
 * Moves residents between waiting in a group, lying under ruins, following the player and walking
 * into a house. `ResidentGroupUpdate` rebuilds who stands in which group, and
 * `PlayerTouchResidentGroup` and `FreezeResidents` work from those marks, so they are only as
 * fresh as its last run. `RuinsReleaseResidents` brings residents into the squad,
 * `DetachResidentsForSettlement` takes them out for a finished house, and `ResidentSettlement`
 * leads settlers along its path.
 */
#include "game/squad/residents/resident_systems.h"

#include "engine/physics/rigid_body.h"
#include "game/core/game.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_components.h"
#include "game/squad/residents/resident_group.h"
#include "game/ui/resident_group/resident_group_view.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"

namespace rebloom::systems {
namespace {

// Expects a count of zero and cleared marks, which `ResidentGroupUpdate` provides. Where rings
// overlap, a resident counts in each, and `residentGroup` is the one visited last.
void CountMembers(World& world, ResidentGroup& group) {
    for (auto [entity, record] : world.Filter<components::Resident>()) {
        Resident& resident = *record.value;
        const bool isWaiting = !resident.character->Leader() && !resident.wasInhabited;
        if (isWaiting && group.Contains(resident.Position())) {
            ++group.residentsNearby;
            resident.isInResidentGroup = true;
            resident.residentGroup = group;
        }
    }
}

// True as well for a resident with no pieces above it, which is then freed at the first chance.
bool IsUncovered(const Resident& resident) {
    return std::ranges::all_of(resident.ruinsPiecesAbove,
                               [](const Ref<RuinsPiece>& piece) { return piece->isCleared; });
}

void SendResidentsHome(CharacterLeaderAbility& squad, Building& house) {
    for (int left = house.GetRuins().buildingResidentsAmount; left > 0; --left) {
        // Looked up anew for each settler, because the one found before has left the squad. If a
        // house asks for 3 and the squad has 2, those 2 go and the loop ends.
        const int slot = squad.FindFirstResident();
        if (slot < 0) {
            return;
        }
        Character& settler = *squad.MemberAt(slot);
        // Set before the settler loses its leader, so that `CountMembers` cannot take it for
        // somebody waiting.
        settler.resident->wasInhabited = true;
        settler.LeaveSquad(true);
        settler.Settlement(house);
    }
}

}  // namespace

void ResidentGroupUpdate::Run(World& world, Game&) {
    // All marks are cleared before any group is counted; clearing them group by group would wipe
    // out what an earlier group had set.
    for (auto [entity, resident] : world.Filter<components::Resident>()) {
        resident.value->isInResidentGroup = false;
        resident.value->residentGroup = nullptr;
    }
    for (auto [entity, group] : world.Filter<components::ResidentGroup>()) {
        group.value->residentsNearby = 0;
        // A group that is paid for stays at zero, so it is no longer on offer and its residents
        // are not held in place.
        if (!group.value->isRewarded) {
            CountMembers(world, *group.value);
        }
    }
}

void PlayerTouchResidentGroup::Run(World& world, Game& game) {
    const auto& player = game.characters->loadedPlayer;
    if (!player) {
        return;
    }
    for (auto [entity, record] : world.Filter<components::ResidentGroup>()) {
        ResidentGroup& group = *record.value;
        group.isPlayerNearby = group.IsOnOffer() && group.Contains(player->Position());
        // Only a change touches the panel, so it is shown once for each stay. Paying while inside
        // also counts as leaving, since the group is then no longer on offer.
        if (group.isTouched != group.isPlayerNearby) {
            group.isTouched = group.isPlayerNearby;
            ResidentGroupView& view = *game.ui->residentGroupView;
            group.isTouched ? view.Show(group) : view.Hide();
        }
    }
}

void RuinsReleaseResidents::Run(World& world, Game& game) {
    // `Release` works once and can attach only to a loaded player, so freeing waits until there is
    // one.
    if (!game.characters->loadedPlayer) {
        return;
    }
    // Those freed in one frame join the squad in the order their ruins lists them.
    for (auto [entity, ruins] : world.Filter<components::Ruins>()) {
        for (const Ref<Resident>& resident : ruins.value->residents) {
            // Checked here as well as in `Release`, which would otherwise log a warning for each
            // freed resident on every run.
            if (resident && resident->CanBeReleased() && !resident->isRescued &&
                IsUncovered(*resident)) {
                resident->Release();
                LogInfo("Resident was released by RuinsReleaseResidents system!");
            }
        }
    }
}

void DetachResidentsForSettlement::Run(World& world, Game& game) {
    const auto& player = game.characters->loadedPlayer;
    for (auto [entity, house] :
         world.Filter<components::Building>().With<components::BuildingOnConstructed>()) {
        // The first point is the door and the rest lead inside, so a path of fewer than two points
        // sends nobody and the squad stays whole.
        if (player && house.value->residentsPath.size() > 1) {
            SendResidentsHome(*player->leaderAbility, *house.value);
        }
    }
}

void ResidentSettlement::Run(World& world, Game&) {
    for (auto [entity, settlement, pathfinding] :
         world.Filter<components::ResidentSettlement, components::CharacterPathfindingAbility>()) {
        CharacterPathfindingAbility& walk = *pathfinding.value;
        const auto& path = settlement.building->residentsPath;
        int& point = settlement.currentPointIndex;

        // The next point is aimed at in the frame its predecessor is reached, so that the arrival
        // there is not taken for one at the next point as well.
        if (walk.hasReachedDestination && ++point == std::ssize(path)) {
            // `point` refers into the record removed here, so nothing below may run for this
            // settler.
            world.Remove<components::ResidentSettlement>(entity);
            continue;
        }
        // Obstacles count on the way to the door; from there on the settler has to pass through
        // the building itself.
        walk.goThroughObstacles = point > 0;
        walk.SetTarget(path[point]->Position());
    }
}

void FreezeResidents::Run(World& world, Game&) {
    for (auto [entity, record] : world.Filter<components::Resident>()) {
        const Resident& resident = *record.value;
        // Written for every resident on each run, so the hold ends by itself once one is hired or
        // no longer marked as in a group.
        resident.character->mainRigidbody->SetKinematic(resident.isInResidentGroup &&
                                                        !resident.wasHired);
    }
}

}  // namespace rebloom::systems
