/*
 * Takes a piece from the heap to its reward. Falling lowers stacked pieces as those beneath are
 * taken, and throws them if one beneath has exploded. Throw marks a piece taken and starts its
 * bounce; the bounce ends in Land, which marks it cleared and starts a flight towards the player;
 * the flight ends with the reward. Bounce and flight each live on an entity of their own, deleted
 * when that stage is over.
 */
#include "game/worksites/ruins/piece_systems.h"

#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/squad/characters/characters.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"

namespace rebloom {

REGISTER_COMPONENT(systems::RuinsPieceFalling);
REGISTER_COMPONENT(systems::RuinsPieceCleaningAnimation);
REGISTER_COMPONENT(systems::RuinsPieceFlyAnimation);

namespace {

using Bounce = components::RuinsPieceCleaningAnimation;
using Flight = components::RuinsPieceFlyAnimation;

/// What is left of the pieces that a stacked piece rested on.
struct Support {
    int remaining = 0;
    float drop = 0.0f;
    const RuinsPiece* exploded = nullptr;
};

Support SurveySupport(const RuinsPieceFallingAbility& stacked) {
    Support support;
    for (const Ref<RuinsPiece>& lower : stacked.lowerPieces) {
        if (lower->isTaken) {
            // Each taken piece leaves a gap of its diameter, so radii of 0.5 and 0.25 give a drop
            // of 1.5.
            support.drop += 2.0f * lower->detectionRadius;
        } else {
            ++support.remaining;
        }
        if (lower->isExploded && !support.exploded) {
            support.exploded = lower.Get();
        }
    }
    return support;
}

/// Returns whether the piece is at that height now.
bool SinkTo(RuinsPiece& piece, float height, float maxStep) {
    Vec3 position = piece.Position();
    if (position.y != height) {
        // The clamp lands exactly on the height, which is what lets the comparison below succeed.
        position.y = std::max(position.y - maxStep, height);
        piece.Object().SetPosition(position);
    }
    return position.y == height;
}

void Land(World& world, RuinsPiece& piece) {
    // Set before the check below, so the last piece to land counts itself and finishes the ruins.
    piece.isCleared = true;
    piece.StopRuinsInitialEffect();
    piece.animationEntityId = world.Create(Flight{.ruinsPiece = piece,
                                                  .startPosition = piece.Position(),
                                                  .startScale = piece.Object().LocalScale()});
    if (piece.ruins->IsAllPiecesCleared()) {
        piece.ruins->FinishCleaning();
    }
}

}  // namespace

void systems::RuinsPieceFalling::Run(World& world, Game& game) {
    for (auto [entity, ability] : world.Filter<components::RuinsPieceFallingAbility>()) {
        RuinsPieceFallingAbility& stacked = *ability.value;
        RuinsPiece& piece = *stacked.ruinsPiece;
        if (piece.isTaken || stacked.lowerPieces.empty()) {
            // A piece once taken stays taken, and one on the ground has nothing to fall from:
            // either way it is done with falling.
            stacked.activeLowerPieces = 0;
            stacked.isFallen = true;
            world.Remove<components::RuinsPieceFallingAbility>(entity);
            continue;
        }

        const Support support = SurveySupport(stacked);
        // Measured from the start height, not the present one, so repeated runs don't add up:
        // start 3 and drop 1.5 give 1.5, or 2 if the floor is at 2.
        const float restingHeight =
            std::max(stacked.startPosition.y - support.drop, piece.ruins->floorStartPosition.y);
        // An exploded support lets the piece come down by the whole drop at once, so the throw
        // below starts from its resting height.
        const float step = support.exploded ? support.drop : fallSpeed * GetTime().delta;
        stacked.activeLowerPieces = support.remaining;
        stacked.isFallen = SinkTo(piece, restingHeight, step);

        if (support.exploded) {
            const Vec3 away = Flat(piece.Position() - support.exploded->explosionPosition);
            // Throw sets isTaken, so the next run takes the branch above and the piece isn't
            // thrown twice.
            game.ecs->Get<RuinsPieceCleaningAnimation>().Throw(world, piece, Normalized(away));
        }
    }
}

void systems::RuinsPieceCleaningAnimation::Throw(World& world, RuinsPiece& piece,
                                                 Vec3 direction) const {
    Random& looks = GetScene().looks;
    // Both flags are set here, since a piece thrown by an explosion may not have been claimed by a
    // cleaner before.
    piece.excludeFromDetection = piece.isTaken = true;
    piece.animationEntityId = world.Create(Bounce{
        .ruinsPiece = piece,
        .startPosition = piece.Position(),
        .startScale = piece.Object().LocalScale(),
        .direction = direction,
        .spinSpeed = looks.Range(spinSpeedMin, spinSpeedMax),
        .bouncePower = looks.Range(bouncePowerMin, bouncePowerMax),
        .distance = looks.Range(distanceMin, distanceMax),
    });
}

void systems::RuinsPieceCleaningAnimation::Run(World& world, Game& game) {
    const float delta = GetTime().delta;
    for (auto [entity, bounce] : world.Filter<Bounce>()) {
        if (!bounce.ruinsPiece) {
            world.Delete(entity);
            continue;
        }
        RuinsPiece& piece = *bounce.ruinsPiece;
        piece.ruins->isCleaningByPlayerRightNow = true;

        bounce.progress += delta * speed;
        // The flag is needed because progress stays past the moment for the rest of the bounce.
        if (!bounce.bounceSoundWasPlayed && bounce.progress >= bounceSoundMoment) {
            bounce.bounceSoundWasPlayed = true;
            game.gameAudio->ruins->Play();
        }

        // Clamped because the last step can overshoot 1: at 1.04 the piece has still moved by
        // exactly its full distance.
        const Vec3 along = bounce.direction * bounce.distance * Clamp01(bounce.progress);
        const Vec3 up = axis::up * bounceHeightCurve(bounce.progress) * bounce.bouncePower;
        Transform& body = piece.Object();
        body.SetPosition(bounce.startPosition + along + up);
        body.SetLocalScale(bounce.startScale * scaleCurve(bounce.progress));
        body.SetLocalRotation(body.LocalRotation() *
                              Euler(bounce.direction * bounce.spinSpeed * delta));

        if (bounce.progress > 1.0f) {
            Land(world, piece);
            world.Delete(entity);
        }
    }
}

void systems::RuinsPieceFlyAnimation::Run(World& world, Game& game) {
    const float delta = GetTime().delta;
    // Read anew on each run, so a flight follows a player who moves.
    const Vec3 player = game.characters->PlayerPosition();
    for (auto [entity, flight] : world.Filter<Flight>()) {
        if (!flight.ruinsPiece) {
            world.Delete(entity);
            continue;
        }
        // The wait adds up per flight, so each piece rests for the system's delay counted from its
        // own landing.
        flight.delay += delta;
        if (flight.delay <= delay) {
            continue;
        }

        flight.progress += delta * speed;
        SceneObject& body = flight.ruinsPiece->Object();
        body.SetPosition(arc.PointAt(flight.startPosition, player, player.y, flight.progress));
        body.SetLocalScale(flight.startScale * arc.scaleCurve(flight.progress));

        if (flight.progress > 1.0f) {
            body.SetActive(false);
            flight.ruinsPiece->GetRewardForCleaning();
            world.Delete(entity);
        }
    }
}

}  // namespace rebloom
