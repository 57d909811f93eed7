/*
 * Moves the tokens in flight. A reward token passes through `Bounce`, `Stay` and `Fly` on one
 * timer that restarts at each change, and is credited and released when it arrives. A payment
 * token has a single flight and is released without credit. Both systems find their tokens by the
 * flight component on the entity, so `Release`, which removes it, is what ends the work on a
 * token.
 */
#include "game/worksites/tokens/token_systems.h"

#include "game/core/game.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/squad/characters/characters.h"
#include "game/ui/game_view/camera_space_view.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/reward_sound.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/extracted_resource_pool.h"

namespace rebloom {

REGISTER_COMPONENT(systems::ExtractedResourceAnimation);
REGISTER_COMPONENT(systems::ExtractedResourceFlyToBuildingAnimation);

namespace {

using Token = components::ExtractedResource;
using Stage = components::ExtractedResourceAnimation::Stage;

// The way forward is even, while the curve shapes the height. With a height and distance of 2 and
// a curve value of 1 at `t` = 0.5, the model is 2 up and 1 forward.
void Bounce(const ExtractedResource& token, components::ExtractedResourceAnimation& animation) {
    const auto& parameters = token.pool->animationParameters;
    const float t = Fraction(animation.timer, parameters.bounceDuration);
    token.model->SetLocalPosition(
        {0.0f, parameters.animationCurve(t) * parameters.height, t * animation.distance});

    if (animation.timer > parameters.bounceDuration) {
        animation.timer = 0.0f;
        animation.stage = Stage::Stay;
        // Kept in world space, since the flight that starts here sets world positions.
        animation.stayPosition = token.model->Position();
    }
}

void Credit(const ExtractedResource& token, const Game& game) {
    CollectableResource& resource = *token.pool->collectableResource;
    // A token worth nothing lands silently.
    if (token.value > 0) {
        PlayRewardSound(game, resource);
    }
    resource.Add(token.value);
}

}  // namespace

void systems::ExtractedResourceAnimation::Run(World& world, Game& game) {
    for (auto [entity, played, animation] : world.Filter<Token, Animation>()) {
        ExtractedResource& token = *played.value;
        animation.timer += GetTime().delta;
        // One stage runs per update, so even a very long frame cannot skip one.
        if (animation.stage == Stage::Bounce) {
            Bounce(token, animation);
        } else if (animation.stage == Stage::Stay) {
            Stay(token, animation);
        } else if (Fly(token, animation, game)) {
            // Happens once per flight, as the release that follows takes the token out of this
            // filter.
            Credit(token, game);
            token.Release();
        }
    }
}

void systems::ExtractedResourceAnimation::Stay(const ExtractedResource& token,
                                               Animation& animation) const {
    if (animation.timer > token.pool->animationParameters.stayDuration) {
        animation.timer = 0.0f;
        animation.stage = Stage::Fly;
        // Drawn once as the rest ends, then waited out at the start of `Fly`.
        animation.delay = GetRandom().Range(delayMin, delayMax);
    }
}

bool systems::ExtractedResourceAnimation::Fly(const ExtractedResource& token,
                                              const Animation& animation, Game& game) const {
    // With a delay of 0.2 and a flight of 0.4, the token rests until the timer reaches 0.2 and
    // arrives once it passes 0.6.
    const float elapsed = animation.timer - animation.delay;
    if (elapsed < 0.0f) {
        return false;
    }
    const float duration = token.pool->animationParameters.flyDuration;
    const float t = Fraction(elapsed, duration);
    if (animation.flyToPlayer) {
        // The target is read anew at each update, so the token follows a player who walks on. The
        // corner below is treated alike.
        const Vec3 player = game.characters->PlayerPosition();
        token.model->SetPosition(arc.PointAt(animation.stayPosition, player, player.y, t));
    } else {
        const Vec3 corner = game.ui->cameraSpaceView->rightTopCorner->Position();
        token.model->SetPosition(Lerp(animation.stayPosition, corner, t));
    }
    token.model->SetLocalScale(arc.scaleCurve(t));
    return elapsed > duration;
}

void systems::ExtractedResourceFlyToBuildingAnimation::Run(World& world, Game& game) {
    using Flight = components::ExtractedResourceFlyToBuildingAnimation;
    // Without a player the flights have no start, so they freeze with their timers and continue
    // once one is loaded.
    if (!game.characters->loadedPlayer) {
        return;
    }
    const Vec3 player = game.characters->PlayerPosition();
    for (auto [entity, played, flight] : world.Filter<Token, Flight>()) {
        ExtractedResource& token = *played.value;
        flight.timer += GetTime().delta;
        const float t = Fraction(flight.timer, duration);
        // Only the end is fixed; the whole arc shifts with the player.
        token.model->SetPosition(arc.PointAt(player, flight.position, player.y, t));
        token.model->SetLocalScale(arc.scaleCurve(t));

        if (flight.timer > duration) {
            token.Release();
        }
    }
}

}  // namespace rebloom
