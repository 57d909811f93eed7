/*
 * Equips a character with an axe and finds it a tree to chop. The search goes through the
 * location's tree grid, then checks the candidates against the live tree records, and leaves its
 * result in the nearest-tree fields. Callers must read hasNearestTree first, as the other two
 * fields may be stale.
 */
#include "game/squad/characters/character_woodminer_ability.h"
#include "engine/animation/animator.h"

#include "game/core/game.h"
#include "game/core/nearest.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/location/quadrant.h"
#include "game/squad/characters/axe.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/characters.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterWoodminerAbility);

void CharacterWoodminerAbility::Init(Character& owner) {
    Register(owner, components::CharacterWoodminerAbility{this});
}

void CharacterWoodminerAbility::Deactivate() {
    Unregister<components::CharacterWoodminerAbility>();
    // Only a chop that was under way resets the layer, which the builder ability may share.
    if (Unregister<components::CharacterAttackTreeAnimation>()) {
        character->mainAnimator->SetLayerWeight(animationLayer, 0.0f);
    }
    if (axe) {
        axe->Object().SetActive(false);
    }
}

void CharacterWoodminerAbility::CopyTo(CharacterWoodminerAbility& target) const {
    target.damage = damage;
    target.animatiosStateName = animatiosStateName;
    target.animationLayer = animationLayer;
    target.animationSpeed = animationSpeed;
    target.animationHitMoment = animationHitMoment;
    target.animationActivationDistance = animationActivationDistance;
}

void CharacterWoodminerAbility::CreateAxe(const CharacterSkin& skin) {
    const Characters& manager = *character->characters;
    axe = GetScene().Instantiate(manager.woodminerToolPrefab, &skin.woodminerToolParent->Object());
    axe->Object().SetActive(false);
    // The scale depends on whether the character has a Player ability, so that reference must be
    // found before the axe is made.
    axe->Object().SetLocalScale(character->player ? manager.woodminerToolScaleForPlayer
                                                  : manager.woodminerToolScale);
}

void CharacterWoodminerAbility::DetermineNearestTree(bool excludeTreesThatBeingChoppedRightNow) {
    // Cleared first, so that each early return reports no tree.
    hasNearestTree = false;
    const Location* level = GetGame().locations->loadedLocation.Get();
    if (!level || !level->quadrants || !level->quadrants->treesQuadrant) {
        return;
    }

    Pool<components::Tree>& trees = GetWorld().PoolOf<components::Tree>();
    const Vec3 position = Position();
    Nearest<Tree> nearest(position);
    // After a choppable tree at distance 5, one at 8 is skipped without touching its component,
    // while one at 3 is examined. If that one is taken or not choppable, it is not offered and the
    // tree at 5 stays the best.
    const auto offer = [&](const Quadrant::Member& member) {
        // The grid keeps where each tree stands, so that only a nearer one is looked at.
        if (!nearest.IsBeatenBy(member.position) || !trees.Has(member.entity)) {
            return;
        }
        Tree& tree = *trees.At(member.entity).value;
        const bool isTaken = excludeTreesThatBeingChoppedRightNow && tree.isBeingChoppedRightNow;
        if (tree.IsChoppable() && !isTaken) {
            nearest.Offer(tree, tree.startPosition);
        }
    };
    // The bound is passed as a function because it shrinks while the search runs.
    level->quadrants->treesQuadrant->ForEachNear(position, offer,
                                                 [&] { return nearest.SquaredDistance(); });

    if (Tree* tree = nearest.Get()) {
        hasNearestTree = true;
        nearestTree = tree;
        // Trees compete by the distance to their positions; the gap, which allows for the body's
        // radius, is worked out for the winner alone.
        distanceToNearestTree = tree->GapTo(position, character->ColliderRadius());
    }
}

}  // namespace rebloom
