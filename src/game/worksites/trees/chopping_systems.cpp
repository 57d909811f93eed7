/*
 * Takes woodminers from finding a tree to hitting it. Detection refreshes the nearest tree of each
 * woodminer, which the start system reads to decide who gets a `Chop` component. The attack system
 * advances that swing from 0 to 1, lands at most one hit on the way and removes the component,
 * after which the character may start again. Damage is only handed to the tree here. The player's
 * health bar stands apart from this: it follows the work that the player would take up next.
 */
#include "game/worksites/trees/chopping_systems.h"

#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/core/work_pause.h"
#include "game/perks/game_perks.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/axe.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/effects/effects.h"
#include "game/ui/feedback/outline_systems.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/tree_health_bar.h"
#include "game/worksites/trees/trees_components.h"
#include "game/worksites/worker.h"

namespace rebloom {

REGISTER_COMPONENT(systems::CharacterAttackTreeAnimation);

namespace {

using Woodminer = components::CharacterWoodminerAbility;
using Chop = components::CharacterAttackTreeAnimation;

// The distance counts only while there is a nearest tree.
bool HasTreeInReach(const CharacterWoodminerAbility& woodminer) {
    return woodminer.hasNearestTree &&
           woodminer.distanceToNearestTree < woodminer.animationActivationDistance;
}

bool IsLeaderAtTrees(World& world, const Character& follower) {
    // A follower without a leader gets false here, and so does not chop.
    const CharacterLeaderAbility* leader = follower.Leader();
    return leader && IsApproaching(world, leader->character->entityId, CameUpCaseTargetType::tree);
}

// A character without pathfinding counts as arrived, and one without the follower ability needs no
// leader at the trees.
bool WantsToChop(World& world, const Character& character) {
    const bool hasArrived =
        !character.pathfindingAbility || character.pathfindingAbility->hasReachedDestination;
    return hasArrived && IsFreeToWork(character) &&
           (!character.followerAbility || IsLeaderAtTrees(world, character));
}

// Call it only after `HasTreeInReach`, as the nearest tree is used unchecked.
void HitNearestTree(const CharacterWoodminerAbility& woodminer, Game& game) {
    Tree& tree = *woodminer.nearestTree;
    tree.AddDamageComponent(woodminer.damage);
    tree.AddDamageAnimationComponent();
    game.perks->CheckChanceByEventForDynamite();

    if (woodminer.axe && woodminer.axe->bladePosition) {
        // The effect sits on the trunk's axis at the height of the blade: a tree at (4, 0, 7) and
        // a blade at height 1.2 give (4, 1.2, 7). Without a blade only the effect is left out; the
        // sound still plays.
        const float bladeHeight = woodminer.axe->bladePosition->Position().y;
        game.effects->Play(Effects::treeHitPoolId,
                           {tree.startPosition.x, bladeHeight, tree.startPosition.z});
    }
    game.gameAudio->treeHit->Play();
}

}  // namespace

void systems::CharacterNearestTreeDetection::Run(World& world, Game&) {
    for (auto [entity, woodminer] : world.Filter<Woodminer>()) {
        woodminer.value->DetermineNearestTree(false);
    }
}

void systems::CharacterStartAttackTreeAnimation::Run(World& world, Game& game) {
    // A pause holds back new swings only. Those under way are played to their end by the attack
    // system.
    if (IsWorkPaused(game)) {
        return;
    }
    // Leaving out those who already swing keeps a swing from being started twice.
    for (auto [entity, woodminer] : world.Filter<Woodminer>().Without<Chop>()) {
        Character& character = *woodminer.value->character;
        if (HasTreeInReach(*woodminer.value) && WantsToChop(world, character)) {
            world.Add<Chop>(entity);
            TakeUp(character, Tool::axe);
        }
    }
}

void systems::CharacterAttackTreeAnimation::Run(World& world, Game& game) {
    // Filters by character and not by woodminer, so that a swing still ends properly if the
    // woodminer component is taken away halfway.
    for (auto [entity, body, chop] : world.Filter<components::Character, Chop>()) {
        Character& character = *body.value;
        const CharacterWoodminerAbility& woodminer = *character.woodminerAbility;

        // The speed is in swings per second: at 2, a frame of 0.02 s adds 0.04 and the swing lasts
        // half a second.
        chop.progress += GetTime().delta * woodminer.animationSpeed;
        ShowWorkPose(character, woodminer.animatiosStateName, woodminer.animationLayer,
                     layerWeightCurve(Clamp01(chop.progress)), chop.progress);

        // `wasHit` limits a swing to one hit. This comes before the end check, so a long frame
        // that jumps from 0.4 past 1 still hits.
        if (!chop.wasHit && chop.progress > woodminer.animationHitMoment) {
            chop.wasHit = true;
            // Checked again because the tree may have gone out of reach since the swing began; the
            // swing then finishes without a hit.
            if (world.Has<Woodminer>(entity) && HasTreeInReach(woodminer)) {
                HitNearestTree(woodminer, game);
            }
        }
        if (chop.progress >= 1.0f) {
            EndWorkPose(character, woodminer.animationLayer);
            world.Remove<Chop>(entity);
        }
    }
}

void systems::PlayerTreeHealthBar::Init(World&, Game& game) {
    // Kept for its `minDistance`, so that the bar and the outline share one range.
    outline = game.ecs->Get<Outline>();
}

void systems::PlayerTreeHealthBar::Run(World& world, Game& game) {
    const TreeHealthBarsView& view = *game.ui->treeHealthBarsView;
    const Character* player = game.characters->loadedPlayer.Get();
    Tree* tree = player ? FindOutlinedTree(world, *player) : nullptr;

    // A tree that already has a bar does not get the player's as well.
    const bool isShown = tree && !view.CheckIfTreeHasHealthBarAlready(tree->entityId, false);
    if (isShown) {
        view.playerTreeHealthBar->SetTreeData(*tree);
    }
    // Set at each run, which also hides the bar when no player is loaded.
    view.playerTreeHealthBar->Object().SetActive(isShown);
}

Tree* systems::PlayerTreeHealthBar::FindOutlinedTree(World& world, const Character& player) const {
    const auto* nearestWork = world.Find<components::CharacterPossibleAutoCameUp>(player.entityId);
    if (!nearestWork || nearestWork->cameUpCase.targetType != CameUpCaseTargetType::tree) {
        return nullptr;
    }
    Tree* tree = nearestWork->cameUpCase.tree.Get();
    // Measured from the trunk's surface to the player's collider, not between centres.
    const bool isNear =
        tree && tree->GapTo(player.Position(), player.ColliderRadius()) < outline->minDistance;
    return isNear ? tree : nullptr;
}

}  // namespace rebloom
