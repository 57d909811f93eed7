/*
 * Lends the player gold workers, and can tie the perk's first offer on a level to the cleaning of
 * certain ruins. OnLevelStarted decides whether that introduction is still to come, and
 * OnRuinsCleaningStart fulfils it; until then the time and chance triggers are held. UnitsPerk
 * paces the workers' coming and going, and this class only says how one appears and disappears.
 */
#include "game/perks/workers_perk.h"

#include "engine/canvas/text.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk_button.h"
#include "game/squad/characters/character.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/ui/localization/localization_manager.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

constexpr std::string_view labelKey = "1";

}  // namespace

REGISTER_COMPONENT(WorkersPerk);

WorkersPerk::WorkersPerk()
    : UnitsPerk({.id = GamePerks::WORKERS_PERK_PLACEMENT,
                 .usesKey = "workers_perk_uses",
                 .parameters = &Level::goldWorkersPerkParameters,
                 .framesToEffect = 2}) {}

void WorkersPerk::OnInit() {
    GetGame().localization->onLocalizationChanged.Add(this, &WorkersPerk::OnLocalizationChanged);
    // Called once by hand, so that the label is there before any change of language.
    OnLocalizationChanged();
}

void WorkersPerk::OnLocalizationChanged() {
    const std::string label = GetGame().localization->GetText(labelKey);
    perkButton->workersTxt->SetText(fmt::format("{} x{}", label, unitsToAdd));
}

// Ruins that are missing or cleared would never introduce the perk.
void WorkersPerk::OnLevelStarted() {
    const Location& level = *GetGame().locations->loadedLocation;
    const int ruinsId = Parameters().triggerByCleaningRuins;
    const int index = level.IndexOfRuins(ruinsId);
    // The negative index is tested before the array is read. With an id of 0 the flag stays false,
    // which does no harm, as IsAwaitingIntroduction then asks for no event.
    isTriggeredByCleaningRuins =
        ruinsId > 0 && (index < 0 || level.ruins[index]->IsAllPiecesCleared());
}

void WorkersPerk::OnRuinsCleaningStart(int ruinsId) {
    if (IsAwaitingIntroduction() && ruinsId == Parameters().triggerByCleaningRuins) {
        // Set before the offer and kept even if Activate refuses, so from here on the ordinary
        // triggers may offer the perk.
        isTriggeredByCleaningRuins = true;
        Activate();
    }
}

bool WorkersPerk::IsAwaitingIntroduction() const {
    return Parameters().triggerByCleaningRuins > 0 && !isTriggeredByCleaningRuins;
}

bool WorkersPerk::AreTriggersHeld() const {
    // Building holds only the time triggers of an idle perk; CheckChance asks for the introduction
    // alone.
    return IsAwaitingIntroduction() || (!isActive && GetGame().ecs->IsSomebodyBuildingRightNow());
}

Character& WorkersPerk::CreateUnit() {
    const SceneObject& player = GetPlayer().Object();
    Character& worker = Spawn(workerPrefab, player.Parent(), player.Position());
    // Needs the leader that Spawn has just attached, since the place in the formation depends on
    // it.
    worker.followerAbility->TeleportToSquadFormationPoint();
    return worker;
}

void WorkersPerk::SendAway(Character& unit) {
    unit.ShrinkAway();
}

}  // namespace rebloom
