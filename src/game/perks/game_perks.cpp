/*
 * Gathers the five perks behind one object, passing shared calls on to all of them and level or
 * chance events to the perks concerned. It also times how long nobody in the squad has been
 * working.
 */
#include "game/perks/game_perks.h"

#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/perks/boost_perks.h"
#include "game/perks/dog_perk.h"
#include "game/perks/dynamite_perk.h"
#include "game/perks/workers_perk.h"

namespace rebloom {

REGISTER_COMPONENT(GamePerks);

void GamePerks::Init(Game& root) {
    game = root;
    for (Perk* perk : All()) {
        perk->Init(*this);
    }
}

std::array<Perk*, 5> GamePerks::All() const {
    // Init, Allow and both ways of deactivating go through this list, so a new perk must be added
    // here to take part. All five references must be set before the first call.
    return {&*dynamitePerk, &*speedPerk, &*workersPerk, &*dogPerk, &*buildingSpeedPerk};
}

void GamePerks::Allow() {
    std::ranges::for_each(All(), &Perk::Allow);
}

void GamePerks::OnLevelStarted() {
    dynamitePerk->OnLevelStarted();
    workersPerk->OnLevelStarted();
}

void GamePerks::Deactivate() {
    std::ranges::for_each(All(), &Perk::Deactivate);
}

void GamePerks::DeactivateAndDisallow() {
    std::ranges::for_each(All(), &Perk::DeactivateAndDisallow);
}

bool GamePerks::GameExitPrevent() const {
    return workersPerk->AreUnitsInTransit() || dogPerk->AreUnitsInTransit();
}

void GamePerks::CheckChanceByEventForDynamite() {
    dynamitePerk->CheckChanceByEvent();
}

void GamePerks::CheckChanceByEventForWorkers() {
    workersPerk->CheckChanceByEvent();
}

void GamePerks::Update() {
    // Updates may come before Init has stored the game.
    if (!game) {
        return;
    }
    EcsController& ecs = *game->ecs;
    const bool isSomebodyWorking = ecs.IsSomebodyAttackingTrees() ||
                                   ecs.IsSomebodyBuildingRightNow() ||
                                   ecs.IsSomebodyCleaningRuinsRightNow();
    // Counts seconds without work. After four idle seconds it stands four higher, and a single
    // frame of chopping, building or cleaning puts it back to 0.
    dogAndSpeedPerkProhibitTimer =
        isSomebodyWorking ? 0.0f : dogAndSpeedPerkProhibitTimer + GetTime().delta;
}

}  // namespace rebloom
