/*
 * Sets the walking targets of followers and rescuers anew on each run. Followers take the kind of
 * work from the leader's `CharacterAutoCameUp` or swing component, but the tree or piece from
 * their own abilities, so a squad spreads over several. The health bars are marked for disabling
 * at the start of a run, and those of trees in work are unmarked on the way. Rescuers are handled
 * by a separate system that does not look at the leader.
 */
#include "game/squad/approach/follower_approach.h"

#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/core/work_pause.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/approach/leader_approach.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/leader/leader_components.h"
#include "game/squad/rescue/character_rescue_ability.h"
#include "game/squad/rescue/rescue_components.h"
#include "game/squad/residents/resident.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/tree_health_bar.h"

namespace rebloom::systems {
namespace {

using Swing = components::CharacterCleaningRuinsAnimation;

// Reuses the bar that the tree already has, and takes another from the view only if there is none.
// Clearing `markForDisable` undoes the mark set at the start of this run, so a tree must come
// through here on each run to keep its bar.
void ShowHealthBar(TreeHealthBarsView& bars, Tree& tree) {
    const int index = bars.GetAlreadyActiveTreeHealthBarIndex(tree.entityId);
    if (index < 0 && bars.CheckIfTreeHasHealthBarAlready(tree.entityId, true)) {
        return;  // the player's own bar shows it
    }
    TreeHealthBar& bar = index < 0 ? bars.GetTreeHealthBar() : *bars.barsPool[index];
    bar.Object().SetActive(true);
    bar.SetTreeData(tree);
    bar.markForDisable = false;
}

void GoChopping(const Character& follower, Game& game) {
    CharacterWoodminerAbility& woodminer = *follower.woodminerAbility;
    // The tree found earlier may be in work by now, so the search is repeated. It can end without
    // a tree, which is why `hasNearestTree` is tested again below.
    if (woodminer.hasNearestTree && woodminer.nearestTree->isBeingChoppedRightNow) {
        woodminer.DetermineNearestTree(true);
    }
    if (!woodminer.hasNearestTree) {
        return;
    }
    Tree& tree = *woodminer.nearestTree;
    tree.Claim(follower.entityId);

    const auto& parameters = game.ecs->Get<CharacterAutoCameUp>().autoCameUpToTreeParameters;
    const bool isThere = woodminer.distanceToNearestTree <= parameters.stopDistance;
    // Within the stop distance the follower's own position becomes the target, which holds it in
    // place. With a stop distance of 1.5, a follower 1.2 away stays put, and one 2.0 away is sent
    // to the tree.
    follower.pathfindingAbility->SetTarget(isThere ? follower.Position() : tree.startPosition,
                                           TargetKind::tree);
    ShowHealthBar(*game.ui->treeHealthBarsView, tree);
}

/// The unfinished building that the leader is walking to or standing at, or null.
const Building* BuildingSiteOf(World& world, const Character& leader) {
    if (!IsApproaching(world, leader.entityId, CameUpCaseTargetType::building)) {
        return nullptr;
    }
    const Building* site = leader.builderAbility->nearestBuilding.Get();
    // A leader's approach of kind `building` also covers a finished building with an exchanger.
    // The component test drops that case, so followers gather only around a site under
    // construction.
    return site && world.Has<components::BuildingConstructing>(site->entityId) ? site : nullptr;
}

// Needs a follower that has a leader. The first branch that fits wins, and where none fits the
// walking target is left as it was.
void CopyLeadersWork(World& world, const Character& follower, Game& game) {
    const CharacterLeaderAbility& squad = *follower.Leader();
    const Character& leader = *squad.character;
    const auto& cleaner = follower.cleaningRuinsAbility;
    CharacterPathfindingAbility& walk = *follower.pathfindingAbility;

    if (follower.woodminerAbility &&
        IsApproaching(world, leader.entityId, CameUpCaseTargetType::tree)) {
        GoChopping(follower, game);
    } else if (cleaner && cleaner->nearestRuinsPiece && IsCleaning(world, leader.entityId)) {
        walk.SetTarget(cleaner->nearestRuinsPiece->Position(), TargetKind::ruinsPiece);
    } else if (const Building* site = BuildingSiteOf(world, leader);
               site && follower.builderAbility) {
        // The offset belongs to the follower's index in the formation, so followers with different
        // offsets aim at different points around the site instead of one.
        const Vec3 place = squad.FormationOffset(follower.followerAbility->positionIndex);
        walk.SetTarget(site->Position() + place, TargetKind::building);
    }
}

}  // namespace

void CharacterAutoCameUp_Pathfinding::Run(World& world, Game& game) {
    // Must come before the loop: marking afterwards would also hit the bars that `ShowHealthBar`
    // has just kept.
    game.ui->treeHealthBarsView->MarkAllBarsForDisable();
    for (auto [entity, follower] :
         world.Filter<components::Character>()
             .With<components::CharacterFollowerAbility, components::CharacterPathfindingAbility>()
             .Without<Swing>()) {
        // `CopyLeadersWork` dereferences the leader without a test of its own.
        if (follower.value->Leader()) {
            CopyLeadersWork(world, *follower.value, game);
        }
    }
}

void CharacterAutoCameUpToResidentForRescue_Pathfinding::Run(World& world, Game& game) {
    for (auto [entity, record, pathfinding] :
         world.Filter<components::CharacterRescueAbility, components::CharacterPathfindingAbility>()
             .Without<components::CharacterRescueProcess>()) {
        CharacterRescueAbility& rescuer = *record.value;
        // The resident is looked for last, and `nearestResident` is read only once that has
        // succeeded. A pause, the rescuer's death or a resident out of reach all lead to the stop
        // call, which is repeated on each run while the condition lasts.
        if (!IsWorkPaused(game) && !rescuer.character->IsDead() &&
            rescuer.HasResidentWithin(rescuer.autoCameUpDistance)) {
            pathfinding.value->SetTarget(rescuer.nearestResident->Position());
            rescuer.OnStartAutoCameUpToResident();
        } else {
            rescuer.OnStopAutoCameUpToResident();
        }
    }
}

}  // namespace rebloom::systems
