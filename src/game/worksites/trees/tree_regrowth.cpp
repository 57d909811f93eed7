// How a tree comes back: by itself, or as the living tree that takes its place.

#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/tree_systems.h"
#include "game/worksites/trees/trees.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {

// A timer that is already running keeps its value and its delay, so a second call changes nothing.
void Tree::AutoRegenerationTimer(std::optional<float> customRegenerationDelay, float timerValue) {
    using Timer = components::TreeAutoRegenerationTimer;
    if (!GetWorld().Has<Timer>(entityId)) {
        GetWorld().Add(entityId, Timer{timerValue, customRegenerationDelay});
    }
}

void Tree::Regenerate(std::optional<float> delay) {
    if (isRegenerating) {
        return;
    }
    if (!delay) {
        const auto& tuning = game->ecs->Get<systems::TreeRegenerateAnimation>();
        delay = GetRandom().Range(tuning.delayMin, tuning.delayMax);
    }
    // Stays set until the animation system has finished the tree, and turns away further calls
    // until then.
    isRegenerating = true;
    // A negative part index makes the system skip the growing and finish the tree once the delay
    // is over.
    GetWorld().Add(entityId, components::TreeRegenerateAnimation{.treePartIdx = LastDestroyedPart(),
                                                                 .delay = *delay});
}

void Tree::Regrow(std::optional<float> delay) {
    Successor().Regenerate(delay);
}

void Tree::RestoreImmediate() {
    Successor().MakeWhole();
}

// ReplaceByAliveTree also returns null when the replacement was made earlier, so the answer is
// read from aliveTree. Without a replacement, the tree is its own successor.
Tree& Tree::Successor() {
    ReplaceByAliveTree(0);
    return aliveTree ? *aliveTree : *this;
}

Tree* Tree::ReplaceByAliveTree(int health) {
    const auto& templates =
        regenerationTreesPrefabs.empty() ? game->trees->treesWithLeafs : regenerationTreesPrefabs;
    // A null result leaves this tree untouched.
    if (hasLeafs || wasReplacedByAliveTree || templates.empty()) {
        return nullptr;
    }
    Tree& living = GetScene().Instantiate(GetRandom().Pick(templates), Object().Parent(),
                                          Position(), Object().Rotation());
    living.TakeAfter(*this);
    // Health above the maximum is cut: 50 asked of a tree with a maximum of 30 gives 30.
    living.currentHealth = std::min(health, maxHealth);
    living.UpdateVisual();
    location->trees.push_back(living);

    // The old tree is hidden rather than destroyed, and its aliveTree leads later calls to the
    // replacement.
    Object().SetActive(false);
    currentHealth = 0;
    excludeFromDetection = wasReplacedByAliveTree = true;
    aliveTree = living;
    return &living;
}

void Tree::TakeAfter(const Tree& dead) {
    randomScaleMin = dead.randomScaleMin;
    randomScaleMax = dead.randomScaleMax;
    overrideMaxHealth = dead.overrideMaxHealth;
    overrideMaxHealthValue = dead.overrideMaxHealthValue;
    regenerationTime = dead.regenerationTime;
    woodRewardOnDestroy = dead.woodRewardOnDestroy;  // and multiplied again: living wood pays more
    // The settings are copied before Init, so that it works with them. The maximum health is
    // copied after it, so that the dead tree's figure holds whatever Init has set.
    Init(*dead.location);
    maxHealth = dead.maxHealth;
    excludeFromSave = true;

    constexpr int bodyIndex = 2;  // the child by which a level turns its trees
    const SceneObject* deadBody = dead.Object().Child(bodyIndex);
    if (SceneObject* body = Object().Child(bodyIndex); body && deadBody) {
        body->SetRotation(deadBody->Rotation());
    }
}

}  // namespace rebloom
