/*
 * Holds separate systems that each go through one kind of component on every Run and change scene
 * objects to suit. One tints graphics while the player is dead, one keeps healing effects on their
 * characters, and one plays scale animations and deletes their entities at the end. They share no
 * state with each other.
 */
#include "game/ui/feedback/feedback_systems.h"

#include "engine/canvas/graphic.h"
#include "engine/particles/particle_system.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/game.h"
#include "game/flow/win/game_player_death.h"
#include "game/squad/characters/character.h"
#include "game/squad/health/character_receive_area_healing.h"
#include "game/squad/health/health_components.h"
#include "game/ui/effects/effects.h"
#include "game/worksites/scenery/override_colors.h"
#include "game/worksites/scenery/scenery_components.h"

namespace rebloom::systems {

REGISTER_COMPONENT(systems::OverrideColors);
REGISTER_COMPONENT(systems::HealingEffectPosition);

void OverrideColors::Run(World& world, Game& game) {
    const bool wasTinted = t > 0.0f;
    t = MoveTowards(t, game.playerDeath->isPlayerDead ? 1.0f : 0.0f, speed * GetTime().delta);
    // Skips the work only if t was 0 before this step as well. In the frame where t comes back to
    // 0 the loop still runs, which puts the default colours back.
    if (!wasTinted && t == 0.0f) {
        return;
    }
    const float share = Clamp01(curve(t));
    for (auto [entity, widget] : world.Filter<components::OverrideColors>()) {
        if (!widget.value) {
            continue;
        }
        for (const auto& [target, defaultColor] : widget.value->targetGraphics) {
            if (target) {
                const Color tint =
                    overrideType == OverrideType::Multiply ? defaultColor * color : color;
                // Blends from the stored default, not from the present colour, so the tint does
                // not build up over frames. For Multiply, a default of 0.8 and a colour of 0.5
                // give a tint of 0.4, and a share of 0.5 then gives 0.6.
                target->color = Lerp(defaultColor, tint, share);
            }
        }
    }
}

void HealingEffectPosition::Run(World& world, Game& game) {
    for (auto [entity, healed] : world.Filter<components::CharacterReceiveAreaHealing>()) {
        // The index points into the healing pool's list, and a negative one means that the
        // character holds no effect.
        if (healed.value && healed.value->healingEffectIndex >= 0) {
            const auto& effect = game.effects->healingPool->pool[healed.value->healingEffectIndex];
            effect->Object().SetPosition(healed.value->character->mainTransform->Position() +
                                         offset);
        }
    }
}

void SimpleScaleAnimation::Run(World& world, Game& game) {
    for (auto [entity, animation] : world.Filter<components::SimpleScaleAnimation>()) {
        animation.timer += game.GetTime().delta;
        if (animation.target) {
            const float progress = Fraction(animation.timer, animation.duration);
            animation.target->SetLocalScale(animation.animationCurve(progress));
        }
        // Tested after the scale is set, so the last step is still applied. The entity goes even
        // when there is nothing to destroy, and the target then keeps its final scale.
        if (animation.timer > animation.duration) {
            if (animation.destroyOnFinish) {
                animation.destroyOnFinish->Destroy();
            }
            world.Delete(entity);
        }
    }
}

}  // namespace rebloom::systems
