/*
 * Fixes the order in which the systems run: a system takes part through its line here, and its
 * place in the list is its place in the frame. One list serves the update pass, the other the late
 * pass that follows it. `SystemList::Add` picks the source of each instance by type: a
 * `SceneSystem` is fetched from the `EcsController`, which finds it or adds one with defaults,
 * while any other system is handed to the group by type alone. Filling the lists can therefore add
 * components to the scene. Moving a line changes which results of the same frame a system gets to
 * see.
 */
#include "game/core/ecs/system_order.h"

#include "game/perks/perk_systems.h"
#include "game/squad/approach/follower_approach.h"
#include "game/squad/approach/leader_approach.h"
#include "game/squad/facing/facing_systems.h"
#include "game/squad/health/health_systems.h"
#include "game/squad/leader/following_systems.h"
#include "game/squad/leader/joining_systems.h"
#include "game/squad/pathfinding/arrival_systems.h"
#include "game/squad/pathfinding/character_pathfinding.h"
#include "game/squad/rescue/rescue_systems.h"
#include "game/squad/residents/resident_systems.h"
#include "game/squad/stats/stats_systems.h"
#include "game/squad/walker/movement_systems.h"
#include "game/ui/camera/camera_systems.h"
#include "game/ui/feedback/feedback_systems.h"
#include "game/ui/feedback/lighting_control.h"
#include "game/ui/feedback/outline_systems.h"
#include "game/ui/guidance/guidance_systems.h"
#include "game/ui/root/button_on_click_animation.h"
#include "game/ui/root/time_control.h"
#include "game/ui/upgrades/upgrade_informers.h"
#include "game/worksites/construction/builder_systems.h"
#include "game/worksites/construction/building_systems.h"
#include "game/worksites/construction/resource_compensation.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "game/worksites/plots/plot_systems.h"
#include "game/worksites/ruins/alert_systems.h"
#include "game/worksites/ruins/cleaning_systems.h"
#include "game/worksites/ruins/piece_systems.h"
#include "game/worksites/tokens/token_systems.h"
#include "game/worksites/trees/chopping_systems.h"
#include "game/worksites/trees/tree_systems.h"

namespace rebloom {

// The list comes by value but holds references to the controller and the group, so this copy still
// appends to the caller's group. Calling it twice for one group would append every system twice.
void AddUpdateSystems(SystemList list) {
    // These three lead the pass, so no other system here runs between the start of the pass and
    // them. A system moved above them would meet the state that the previous frame left behind.
    list.Add<systems::ClearAllOutlines>();
    list.Add<systems::ResetRuinsFlags>();
    list.Add<systems::ResetTreesFlags>();
    list.Add<systems::PlayerMovementInput>();
    // The two detections stand ahead of the two systems that receive damage and healing, so a hit
    // found in this frame can be applied in the same frame. In the reverse order it would wait for
    // the next one.
    list.Add<systems::CharacterDamageAreaDetection>();
    list.Add<systems::CharacterHealingAreaDetection>();
    list.Add<systems::CharacterReceiveAreaDamageSystem>();
    list.Add<systems::CharacterReceiveAreaHealingSystem>();
    list.Add<systems::CharacterSpeedUpgrade>();
    list.Add<systems::CharacterCleaningRuinsSpeedUpgrade>();
    list.Add<systems::CharacterHealthUpgrade>();
    list.Add<systems::CharacterPowerUpgrade>();
    list.Add<systems::ButtonOnClickAnimation>();
    list.Add<systems::CameraDistanceBySquadSize>();
    list.Add<systems::ResidentGroupUpdate>();
    list.Add<systems::PlayerTouchResidentGroup>();
    list.Add<systems::CharacterCalculateDefaultMovementVelocity>();
    // Unlike the resets at the head, this one sits in the middle of the pass: the systems above it
    // still meet last frame's state, and the building detection and touch systems further down
    // come after it.
    list.Add<systems::BuildingCharactersNearbyReset>();
    list.Add<systems::DynamitePerkExplosionWave>();
    list.Add<systems::CharacterLeaderNearestFreeCharacterDetection>();
    list.Add<systems::CharacterLeaderNearestFreeCharactersGroupDetection>();
    list.Add<systems::UnitsJoining>();
    list.Add<systems::RuinsPieceFalling>();
    list.Add<systems::RuinsReleaseResidents>();
    list.Add<systems::CharacterRescueAbilityFindNearestResident>();
    list.Add<systems::NearestRuinsDetection>();
    // Detection, start, animation and damage follow one another, so a tree picked here can pass
    // through the whole chain within one frame.
    list.Add<systems::CharacterNearestTreeDetection>();
    list.Add<systems::CharacterStartAttackTreeAnimation>();
    list.Add<systems::CharacterAttackTreeAnimation>();
    list.Add<systems::TreeDamage>();
    list.Add<systems::TreeDamageAnimation>();
    list.Add<systems::TreeAutoRegeneration>();
    list.Add<systems::ExtractedResourceAnimation>();
    list.Add<systems::ExtractedResourceFlyToBuildingAnimation>();
    list.Add<systems::BuildingCellLeaveArea>();
    list.Add<systems::InterruptAbilities>();
    list.Add<systems::TimeControl>();
    list.Add<systems::CharacterAutoCameUp>();
    list.Add<systems::PlayerTreeHealthBar>();
    // Runs well after `ClearAllOutlines` at the head of the pass. Systems that ask for an outline
    // need a place between the two to be seen in the same frame.
    list.Add<systems::Outline>();
    list.Add<systems::CharacterLeaveBuildingCellArea>();
    list.Add<systems::TreeRegenerateAnimation>();
    list.Add<systems::NearestBuildingCellDetection>();
    list.Add<systems::CharacterNearestBuildingDetection>();
    list.Add<systems::CharacterBuilderAnimation>();
    list.Add<systems::CharacterBeingRescuedAnimation>();
    list.Add<systems::CharacterRescuerAnimation>();
    list.Add<systems::CharacterTouchBuildingCell>();
    list.Add<systems::CharacterTouchBuildingExchanger>();
    list.Add<systems::CharacterTouchBuildingHeadquarter>();
    list.Add<systems::ExhaustedRuinsResourceCompensation>();
    list.Add<systems::BuildingConstructing>();
    list.Add<systems::BuildingConstructingEffects>();
    list.Add<systems::BuildingConstructingFinishedAnimation>();
    list.Add<systems::BuildingRewardAnimation>();
    list.Add<systems::RuinsAlertArrows>();
    list.Add<systems::DetachResidentsForSettlement>();
    list.Add<systems::CharacterStartRescueResident>();
    list.Add<systems::RescueProcess>();
    list.Add<systems::CharacterStartCleaningRuins>();
    list.Add<systems::CharacterCleaningRuinsAnimation>();
    list.Add<systems::RuinsPieceCleaningAnimation>();
    list.Add<systems::RuinsPieceFlyAnimation>();
    list.Add<systems::CharacterFollowsTheLeader>();
    list.Add<systems::CharacterFollowsToRescueDestination>();
    // The three `_Pathfinding` steps stand directly before `CharacterPathfinding`, so what they
    // decide is there when it runs. Placed below it, they would act one frame late.
    list.Add<systems::CharacterAutoCameUp_Pathfinding>();
    list.Add<systems::CharacterAutoCameUpToResidentForRescue_Pathfinding>();
    list.Add<systems::CharacterLeaveBuildingCellArea_Pathfinding>();
    list.Add<systems::CharacterPathfinding>();
    // This step and the next two come after `CharacterPathfinding` and so work with the outcome of
    // this frame's step, not the previous one.
    list.Add<systems::FinishRescueProcess>();
    list.Add<systems::SetAnimationOnPathfinding>();
    list.Add<systems::DestroyCharacterOnPathfinding>();
    // The `systems::` qualifier matters here: a function in extensions.h and a component struct
    // carry the same name.
    list.Add<systems::SimpleScaleAnimation>();
    list.Add<systems::ResidentSettlement>();
    list.Add<systems::TutorialArrow>();
    list.Add<systems::PathFromPlayerToTutorialArrow>();
    list.Add<systems::UpgradeInformers>();
    list.Add<systems::OverrideColors>();
    list.Add<systems::LightingControl>();
    list.Add<systems::CharacterDeathAnimation>();
    list.Add<systems::FreezeResidents>();
    list.Add<systems::CharacterLayerControlSystem>();
    list.Add<systems::CharacterSpeedBoostEffect>();
    list.Add<systems::ExtractedResourceSpeedBoostEffect>();
    // Stays last, so that whatever a system above adds for one frame can still be read by those
    // between. What it removes is gone before the late pass begins, so late systems can't rely on
    // it.
    list.Add<systems::RemoveOneFrameComponents>();
}

// Works like `AddUpdateSystems` on the group for the late pass. Systems belong here when they must
// have the last word over what components and routines did in the frame.
void AddLateSystems(SystemList list) {
    list.Add<systems::CameraLookAtConstructingBuilding>();
    list.Add<systems::OffScreenIndicators>();
    // The turning systems stand together ahead of `CharacterOrientation`. Their order among
    // themselves counts too: where two of them write the same value, the later one wins.
    list.Add<systems::CharacterTurnsTowardControllerVelocity>();
    list.Add<systems::CharacterFollowerTurnsTowardPlayer>();
    list.Add<systems::CharacterTurnsTowardNearestRuinsPiece>();
    list.Add<systems::CharacterTurnsTowardNearestBuilding>();
    list.Add<systems::CharacterTurnsTowardNearestTree>();
    list.Add<systems::CharacterPreventRotatingDuringCleaningAnimation>();
    list.Add<systems::CharacterOrientation>();
    // Comes after `CharacterOrientation`, so that step no longer sees in this frame what is
    // written here.
    list.Add<systems::CharacterRescuedTurnsTowardRescuer>();
    list.Add<systems::HealingEffectPosition>();
}

}  // namespace rebloom
