/*
 * Turns requests for an outline into render effects that fade in and out. An entity with
 * ShouldHaveOutline gains an Outline component, whose opacity then follows the player's distance;
 * once the request is missing, the opacity runs down to 0 and the component goes. Requests
 * therefore have to be made anew after ClearAllOutlines and before Outline runs, or the outline
 * starts to fade.
 */
#include "game/ui/feedback/outline_systems.h"

#include "engine/render/outline_effect.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/ui/feedback/feedback_components.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom::systems {
namespace {

/// An effect that the object has already keeps its colour, so that it fades on from its opacity.
/// Templates of which there are many bring a disabled one, which stands for none, so that
/// outlining them allocates nothing.
OutlineEffect& EnsureEffect(SceneObject& object, const GameConfig& config) {
    OutlineEffect* effect = object.GetComponent<OutlineEffect>();
    if (!effect || !effect->IsEnabled()) {
        effect = effect ? effect : &object.AddComponent<OutlineEffect>();
        effect->SetEnabled(true);
        // Starting at opacity 0 lets a new outline fade in instead of popping up.
        effect->color = config.outlineColor.WithAlpha(0.0f);
    }
    // Mode and width are set even on an effect that was already enabled, so it takes up the
    // current configuration.
    effect->mode = config.outlineMode;
    effect->width = config.outlineWidth;
    return *effect;
}

// Trees are measured from edge to edge, other work from the player's position to the target. At a
// distance of 3 with radii of 0.3 and 0.7 a tree is 2 away; an overlap counts as 0.
float DistanceToWork(World& world, Entity work, Vec3 target, const Character& player) {
    const float distance = FlatDistance(player.mainTransform->Position(), target);
    const auto* tree = world.Find<components::Tree>(work);
    return tree && tree->value
               ? std::max(0.0f, distance - player.ColliderRadius() - tree->value->Radius())
               : distance;
}

}  // namespace

REGISTER_COMPONENT(systems::Outline);

void ClearAllOutlines::Run(World& world, Game&) {
    world.RemoveAll<components::ShouldHaveOutline>();
}

void Outline::Run(World& world, Game& game) {
    if (!AddRequested(world, game)) {
        return;
    }
    FadeOutUnwanted(world, *game.gameConfig);
    FadeByDistance(world, game);
}

bool Outline::AddRequested(World& world, const Game& game) const {
    for (auto [entity, body] : world.Filter<components::SceneObject>()
                                   .With<components::ShouldHaveOutline>()
                                   .Without<components::Outline>()) {
        if (!body.sceneObject) {
            return false;
        }
        // The new component takes the entity out of this filter, so the effect is set up once per
        // outline and not at each run.
        world.Add(entity, components::Outline{EnsureEffect(*body.sceneObject, *game.gameConfig)});
    }
    return true;
}

void Outline::FadeOutUnwanted(World& world, const GameConfig& config) const {
    for (auto [entity, outlined] :
         world.Filter<components::Outline>().Without<components::ShouldHaveOutline>()) {
        OutlineEffect* effect = outlined.outline.Get();
        if (!effect) {
            continue;
        }
        const float alpha = effect->color.a - FadeStep();
        effect->color = config.outlineColor.WithAlpha(Clamp01(alpha));
        // The test uses the value before clamping: from 0.25 in steps of 0.1 the opacity goes to
        // 0.15, 0.05 and then below 0, which is drawn as 0 and ends the outline. The disabled
        // effect stays on the object for EnsureEffect to use again.
        if (alpha < 0.0f) {
            effect->SetEnabled(false);
            world.Remove<components::Outline>(entity);
        }
    }
}

void Outline::FadeByDistance(World& world, const Game& game) const {
    const Character* player = game.characters->loadedPlayer.Get();
    for (auto [entity, outlined, request] :
         world.Filter<components::Outline, components::ShouldHaveOutline>()) {
        // Without a loaded player there is no distance to go by, so requested outlines hold their
        // opacity.
        if (player && outlined.outline) {
            const float distance = DistanceToWork(world, entity, request.target, *player);
            // With the default distances, work 3 away lies halfway between 1.5 and 4.5 and gets a
            // goal of 0.5.
            const float goal = 1.0f - InverseLerp(minDistance, maxDistance, distance);
            Color& color = outlined.outline->color;
            color = game.gameConfig->outlineColor.WithAlpha(MoveTowards(color.a, goal, FadeStep()));
        }
    }
}

}  // namespace rebloom::systems
