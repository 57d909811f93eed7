/*
 * Takes a tree from a hit through felling to regrowth, with components on its entity as the
 * messages. Damage lowers the health, and at 0 the tree pays its wood and gets a timer. When the
 * timer runs out, Regrow starts the growth on the tree or its living replacement, and the last
 * system advances it part by part. A component is removed once its work is done, which ends the
 * processing of that entity.
 */
#include "game/worksites/trees/tree_systems.h"

#include "game/core/game.h"
#include "game/perks/dynamite_perk.h"
#include "game/perks/game_perks.h"
#include "game/ui/effects/vibro.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/extracted_resources.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {

REGISTER_COMPONENT(systems::TreeDamageAnimation);
REGISTER_COMPONENT(systems::TreeRegenerateAnimation);

namespace {

constexpr int tokensPerTree = 10;

void Fell(Tree& tree, Game& game) {
    if (tree.woodRewardOnDestroy > 0) {
        for (int i = 0; i < tokensPerTree; ++i) {
            // The first token carries the whole reward and the other nine carry 0, so a reward of
            // 7 still adds up to 7.
            const int value = i == 0 ? tree.woodRewardOnDestroy : 0;
            game.extractedResources->woodPool->Get().Play(tree.startPosition, value, true);
        }
    }
    tree.AutoRegenerationTimer();
    game.perks->dynamitePerk->OnTreeChopped();
}

}  // namespace

void systems::ResetTreesFlags::Run(World& world, Game&) {
    for (auto [entity, tree] : world.Filter<components::Tree>().With<components::TreeIsClaimed>()) {
        // The flag and the component go together. A flag set without the component would not be
        // found here and would stay set.
        tree.value->isBeingChoppedRightNow = false;
        world.Remove<components::TreeIsClaimed>(entity);
    }
}

void systems::TreeDamage::Run(World& world, Game& game) {
    for (auto [entity, hit, damage] : world.Filter<components::Tree, components::TreeDamage>()) {
        Tree& tree = *hit.value;
        if (tree.IsStanding()) {
            // Damage of 5 on a health of 3 leaves 0, not -2, and the test for 0 below relies on
            // that.
            tree.currentHealth = std::max(tree.currentHealth - damage.value, 0);
            tree.UpdateVisual();
            if (tree.currentHealth == 0) {
                Fell(tree, game);
            }
            game.vibro->TreeHit();
        }
        // Removed even if the tree was not standing, or the same damage would be applied again in
        // the next run.
        world.Remove<components::TreeDamage>(entity);
    }
}

void systems::TreeDamageAnimation::Run(World& world, Game&) {
    using Shake = components::TreeDamageAnimation;
    for (auto [entity, tree, shake] : world.Filter<components::Tree, Shake>()) {
        shake.timer += GetTime().delta;
        const bool isOver = shake.timer >= duration;
        // The last step forces the strength to 0, so the model ends upright whatever the curves
        // give there.
        const float strength = isOver ? 0.0f : influenceCurve(shake.timer / duration) * power;
        tree.value->model->SetLocalEulerAngles(
            Vec3(animationCurve(speed * shake.timer) * strength));
        if (isOver) {
            world.Remove<Shake>(entity);
        }
    }
}

void systems::TreeAutoRegeneration::Run(World& world, Game& game) {
    using Timer = components::TreeAutoRegenerationTimer;
    for (auto [entity, tree, timer] : world.Filter<components::Tree, Timer>()) {
        timer.value += game.GetTime().delta;
        if (timer.value > tree.value->regenerationTime) {
            // An empty custom delay lets Regenerate draw a random one.
            tree.value->Regrow(timer.customRegenerationDelay);
            world.Remove<Timer>(entity);
        }
    }
}

void systems::TreeRegenerateAnimation::Run(World& world, Game&) {
    for (auto [entity, growing, growth] : world.Filter<components::Tree, Growth>()) {
        Tree& tree = *growing.value;
        growth.timer += GetTime().delta;
        if (growth.timer < growth.delay) {
            continue;
        }
        if (growth.treePartIdx >= 0) {
            GrowPart(tree, growth);
        }
        // Not an else: GrowPart may have just finished the last part, and the tree is then
        // completed in the same run.
        if (growth.treePartIdx < 0) {
            tree.isRegenerating = false;
            tree.MakeWhole();
            world.Remove<Growth>(entity);
        }
    }
}

void systems::TreeRegenerateAnimation::GrowPart(Tree& tree, Growth& growth) const {
    Tree::TreePart& part = tree.parts[growth.treePartIdx];
    // The timer includes the delay. With a delay of 0.5 and a duration of 0.3, a timer of 0.65 is
    // halfway.
    const float t = Fraction(growth.timer - growth.delay, duration);
    part.sceneObject->SetActive(true);
    part.sceneObject->SetLocalScale(animationCurve(t));

    if (t >= 1.0f) {
        part.isDestroyed = false;
        tree.UpdateShadows();
        growth.treePartIdx = tree.LastDestroyedPart();
        // Back to the delay, not to 0, so that the wait applies once and the next part follows
        // directly.
        growth.timer = growth.delay;
    }
}

}  // namespace rebloom
