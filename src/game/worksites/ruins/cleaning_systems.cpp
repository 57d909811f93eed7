/*
 * Carries a cleaner from finding a piece to throwing it. Detection stores the nearest ruins, piece
 * and distance on each cleaner; the start system turns a piece within reach into a claimed swing;
 * the animation system advances the swing, throws the piece through RuinsPieceCleaningAnimation
 * and removes the swing, which frees the cleaner for the next. Detection has to run before the
 * start system. ResetRuinsFlags has to run before whatever sets isCleaningByPlayerRightNow in a
 * frame, or the flag would be lost.
 */
#include "game/worksites/ruins/cleaning_systems.h"

#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/core/nearest.h"
#include "game/core/upgrades/upgrade_assets.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/work_pause.h"
#include "game/perks/game_perks.h"
#include "game/perks/workers_perk.h"
#include "game/services/analytics/game_metrica.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/ui/effects/vibro.h"
#include "game/worksites/ruins/piece_systems.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/worker.h"

namespace rebloom {

REGISTER_COMPONENT(systems::CharacterStartCleaningRuins);
REGISTER_COMPONENT(systems::CharacterCleaningRuinsAnimation);

namespace {

using Cleaner = components::CharacterCleaningRuinsAbility;
using Swing = components::CharacterCleaningRuinsAnimation;

using Site = systems::NearestRuinsDetection::Site;
using Target = systems::NearestRuinsDetection::Target;

Site* FindNearestSite(std::span<Site> sites, Vec3 position) {
    Nearest<Site> nearest(position);
    for (Site& site : sites) {
        nearest.Offer(site, site.position);
    }
    return nearest.Get();
}

// Measures by the gathered positions; null when the site has no targets, even if other ruins have
// some.
RuinsPiece* FindNearestPiece(std::span<const Target> targets, Vec3 position) {
    Nearest<RuinsPiece> nearest(position);
    for (const auto& [piece, place] : targets) {
        nearest.Offer(*piece, place);
    }
    return nearest.Get();
}

bool IsLeaderCleaning(World& world, const Character& follower) {
    const CharacterLeaderAbility* leader = follower.Leader();
    return leader && IsCleaning(world, leader->character->entityId);
}

bool WantsToClean(World& world, const CharacterCleaningRuinsAbility& cleaner) {
    const Character& character = *cleaner.character;
    // A character without followerAbility decides for itself; a follower joins in only while its
    // leader is cleaning.
    return !cleaner.interruptAbility && IsFreeToWork(character) &&
           (!character.followerAbility || IsLeaderCleaning(world, character));
}

void StartSwing(World& world, Game& game, Character& character, RuinsPiece& piece) {
    // This claims the piece at once, so cleaners later in the same loop pass it by.
    piece.excludeFromDetection = true;
    // The position is kept apart because the piece moves once thrown, while the swing still needs
    // the place where it lay.
    world.Add(character.entityId,
              Swing{.ruinsPiece = piece, .ruinsPiecePosition = piece.Position()});
    TakeUp(character, Tool::hands);

    Ruins& ruins = *piece.ruins;
    game.perks->workersPerk->OnRuinsCleaningStart(ruins.id);
    // The flag limits the report to the first swing at these ruins, while the perk above hears of
    // every swing.
    if (!ruins.touchedByCharacter) {
        game.metrica->StartCleaningRuins(&ruins);
        ruins.touchedByCharacter = true;
    }
}

/// The swings of the upgrade level take turns.
const assets::CharacterCleaningRuinsAnimation& CurrentMove(CharacterCleaningRuinsAbility& cleaner,
                                                           const Game& game) {
    const auto& moves = game.upgrades->RuinsCleaningSpeedLevel().animations;
    // Wrapping on use also covers an upgrade level with a shorter list. With 3 moves the index
    // runs 0, 1, 2, and 3 becomes 0. The list must not be empty.
    if (cleaner.cleaningAnimationIndex >= std::ssize(moves)) {
        cleaner.cleaningAnimationIndex = 0;
    }
    return *moves[cleaner.cleaningAnimationIndex];
}

void ThrowAside(Game& game, const Character& character, Swing& swing, ThrowDirection side) {
    const Vec3 ahead = Normalized(Flat(swing.ruinsPiecePosition - character.Position()));
    // A quarter turn from the level line to the piece sends it off to the character's side, not
    // onward or back at the character.
    const Vec3 aside = Yaw(side == ThrowDirection::Left ? -90.0f : 90.0f) * ahead;
    game.ecs->Get<systems::RuinsPieceCleaningAnimation>().Throw(game.GetWorld(), *swing.ruinsPiece,
                                                                aside);
    swing.wasThrow = true;
    game.vibro->RuinPieceThrow();
    game.perks->CheckChanceByEventForWorkers();
}

}  // namespace

void systems::ResetRuinsFlags::Run(World& world, Game&) {
    for (auto [entity, ruins] : world.Filter<components::Ruins>()) {
        ruins.value->isCleaningByPlayerRightNow = false;
    }
}

void systems::NearestRuinsDetection::Run(World& world, Game&) {
    sites.clear();
    targets.clear();
    for (auto [entity, ruins] : world.Filter<components::Ruins>()) {
        sites.push_back({.ruins = ruins.value.Get(), .position = ruins.value->Position()});
    }
    for (auto [entity, ability] : world.Filter<Cleaner>()) {
        CharacterCleaningRuinsAbility& cleaner = *ability.value;
        const Vec3 position = cleaner.Position();
        Site* site = FindNearestSite(sites, position);
        RuinsPiece* piece = site ? FindNearestPiece(TargetsOf(*site), position) : nullptr;

        cleaner.nearestRuins = site ? site->ruins : nullptr;
        cleaner.nearestRuinsPiece = piece;
        if (piece) {
            const float distance = FlatDistance(position, piece->Position());
            // Reach is counted from the piece's edge: 1.4 away with a radius of 0.5 gives 0.9,
            // within the default activationDistance of 1. Inside the radius it is 0.
            cleaner.nearestRuinsPieceDistance = std::max(distance - piece->detectionRadius, 0.0f);
        }
    }
}

std::span<const Target> systems::NearestRuinsDetection::TargetsOf(Site& site) {
    // Surveys a site once, on first need: if the first site fills 4 targets and the next finds 3,
    // that one keeps firstTarget 4 and targetCount 3. A site without targets is marked too and
    // isn't searched again.
    if (!site.isSurveyed) {
        site.isSurveyed = true;
        site.firstTarget = targets.size();
        for (const Ref<RuinsPiece>& piece : site.ruins->pieces) {
            if (piece->IsTarget()) {
                targets.push_back({piece.Get(), piece->Position()});
            }
        }
        site.targetCount = targets.size() - site.firstTarget;
    }
    // The span points into targets, which a later survey may reallocate, so it must be used before
    // the next call. The sites hold indices, which stay valid.
    return std::span(targets).subspan(site.firstTarget, site.targetCount);
}

void systems::CharacterStartCleaningRuins::Run(World& world, Game& game) {
    // A pause stops only new swings; those already begun run on in
    // CharacterCleaningRuinsAnimation.
    if (IsWorkPaused(game)) {
        return;
    }
    for (auto [entity, ability] : world.Filter<Cleaner>().Without<Swing>()) {
        const CharacterCleaningRuinsAbility& cleaner = *ability.value;
        RuinsPiece* piece = cleaner.nearestRuinsPiece.Get();
        const bool isInReach = piece && cleaner.nearestRuinsPieceDistance <= activationDistance;
        // Another cleaner may have claimed it since this frame's search.
        if (isInReach && !piece->excludeFromDetection && WantsToClean(world, cleaner)) {
            StartSwing(world, game, *cleaner.character, *piece);
        }
    }
}

void systems::CharacterCleaningRuinsAnimation::Run(World& world, Game& game) {
    for (auto [entity, ability, swing] : world.Filter<Cleaner, Swing>()) {
        CharacterCleaningRuinsAbility& cleaner = *ability.value;
        Character& character = *cleaner.character;
        const auto& move = CurrentMove(cleaner, game);

        swing.progress += GetTime().delta * cleaner.cleaningSpeed;
        const bool isOver = swing.progress >= 1.0f;
        ShowWorkPose(character, move.animName, cleaner.cleaningAnimationsLayer,
                     layerWeightCurve(Clamp01(swing.progress)), swing.progress);

        // The piece can be gone in mid-swing; the swing then still plays to its end.
        if (swing.ruinsPiece) {
            swing.ruinsPiece->ruins->isCleaningByPlayerRightNow = true;
            // isOver makes sure of the throw before the swing is removed: with a throwMoment of 1
            // and progress of exactly 1, the first test alone fails.
            if (!swing.wasThrow && (swing.progress > move.throwMoment || isOver)) {
                ThrowAside(game, character, swing, move.direction);
            }
        }
        if (isOver) {
            EndWorkPose(character, cleaner.cleaningAnimationsLayer);
            ++cleaner.cleaningAnimationIndex;
            world.Remove<Swing>(entity);
        }
    }
}

void systems::CharacterPreventRotatingDuringCleaningAnimation::Run(World& world, Game&) {
    for (auto [entity, body, swing] : world.Filter<components::Character, Swing>()) {
        Character& character = *body.value;
        character.characterOrientation.direction = swing.ruinsPiecePosition - character.Position();
    }
}

}  // namespace rebloom
