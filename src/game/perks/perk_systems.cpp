/*
 * Carries out the visible effects of perks once per run. The blast system advances each wave
 * entity and deletes it when it is fully grown. The two trail systems compare a perk's isApplied
 * with the trail components present, adding what is missing and removing what is no longer due, so
 * the perks need not announce when they begin or end.
 */
#include "game/perks/perk_systems.h"

#include "engine/particles/particle_system.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/perks/blast_reach.h"
#include "game/perks/boost_perks.h"
#include "game/perks/game_perks.h"
#include "game/perks/perks_components.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/characters.h"
#include "game/worksites/ruins/piece_systems.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/tokens_components.h"

namespace rebloom::systems {
namespace {

constexpr int blastDamage = 1000;

void BlowAway(RuinsPiece& piece, Vec3 origin, EcsController& ecs) {
    piece.isExploded = true;
    piece.explosionPosition = Flat(origin);
    // Height is dropped, so a piece above or below the blast is still thrown sideways.
    const Vec3 away = Normalized(Flat(piece.Position() - origin));
    ecs.Get<RuinsPieceCleaningAnimation>().Throw(ecs.world, piece, away);
}

template <class Trail>
void RemoveTrail(World& world, Entity entity, const Trail& trail) {
    // The particles go before the component, since `trail` refers to the component and must not be
    // read after its removal.
    if (trail.effect) {
        trail.effect->Object().Destroy();
    }
    world.Remove<Trail>(entity);
}

}  // namespace

void DynamitePerkExplosionWave::Run(World& world, Game& game) {
    const Ref<Character>& player = game.characters->loadedPlayer;
    // Without a player the waves wait: their timers stand still and none is deleted.
    if (!player) {
        return;
    }
    for (auto [entity, wave] : world.Filter<components::DynamitePerkExplosionWave>()) {
        // The timer is a share of growth, not seconds: at a speed of 2 the wave is full after half
        // a second.
        wave.timer += game.GetTime().delta * wave.speed;
        // The reach is centred on where the player is now, while pieces fly from the fixed origin.
        // With a range of 6 and a timer of 0.5 it covers 3; the clamp keeps a late frame from
        // exceeding the range.
        const BlastReach reach{player->Position(), wave.range * Clamp01(wave.timer)};
        const Vec3 origin = wave.position;
        reach.ForEachTree(world, [](Tree& tree) { tree.AddDamageComponent(blastDamage); });
        reach.ForEachPiece(world, [&](RuinsPiece& piece) { BlowAway(piece, origin, *game.ecs); });
        // Tested after the hits, so the last pass still works with the full range.
        if (wave.timer > 1.0f) {
            world.Delete(entity);
        }
    }
}

void CharacterSpeedBoostEffect::Run(World& world, Game& game) {
    using Trail = components::CharacterHasSpeedBoostEffect;
    const SpeedPerk& perk = *game.perks->speedPerk;
    for (auto [entity, record] : world.Filter<components::Character>()) {
        const Character& character = *record.value;
        // A character without a leader gets no trail, and one who loses the leader during the
        // boost loses the trail on the next run.
        const bool isBoosted = perk.isApplied && (character.player || character.Leader());
        const Trail* trail = world.Find<Trail>(entity);
        // Acting only on a difference keeps a boosted character from collecting a new trail on
        // each run.
        if (isBoosted && !trail) {
            world.Add(entity, Trail{perk.AttachEffect(character.Object())});
        } else if (trail && !isBoosted) {
            RemoveTrail(world, entity, *trail);
        }
    }
}

// A token keeps its trail in the pool, for its next flight.
void ExtractedResourceSpeedBoostEffect::Run(World& world, Game& game) {
    using Trail = components::HasSpeedBoostEffect;
    using Flight = components::ExtractedResourceFlyToBuildingAnimation;
    const BuildingSpeedPerk& perk = *game.perks->buildingSpeedPerk;
    if (perk.isApplied) {
        // Only tokens in flight get a trail, and Without keeps a reused token from getting a
        // second one.
        for (auto [entity, token] :
             world.Filter<components::ExtractedResource>().With<Flight>().Without<Trail>()) {
            world.Add(entity, Trail{perk.AttachEffect(token.value->model->Object())});
        }
    } else {
        // Flight is not asked for here, so resting tokens lose their trails as well.
        for (auto [entity, trail] : world.Filter<Trail>()) {
            RemoveTrail(world, entity, trail);
        }
    }
}

}  // namespace rebloom::systems
