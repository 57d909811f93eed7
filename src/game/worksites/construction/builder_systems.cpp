/*
 * Finds the nearest building for each builder, counts who stands there and plays the hammering.
 * The reset has to run before the detection, which only adds to `charactersNearby`. The detection
 * leaves the building and the distance to its border in the builder ability, and the animation
 * system reads them to decide who is at work. A `Hammering` component stays on a character from
 * the start of work until the pose has faded out, and holds the timer of the blows and the weight
 * of the layer.
 */
#include "game/worksites/construction/builder_systems.h"

#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/nearest.h"
#include "game/core/upgrades/upgrade_assets.h"
#include "game/core/work_pause.h"
#include "game/perks/boost_perks.h"
#include "game/perks/game_perks.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/characters.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_speed.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/worker.h"

namespace rebloom {

REGISTER_COMPONENT(systems::CharacterBuilderAnimation);

namespace {

using Builder = components::CharacterBuilderAbility;
using Hammering = components::CharacterBuilderAnimation;

// Entities whose building is gone are deleted on the way, so this search also changes the world.
// The caller must be ready for null.
Building* FindNearestBuilding(World& world, Vec3 position) {
    Nearest<Building> nearest(position);
    for (auto [entity, building] : world.Filter<components::Building>()) {
        if (building.value) {
            nearest.Offer(*building.value);
        } else {
            LogWarning(
                "Found NULL Building Component in CharacterNearestBuildingDetection "
                "System!!! Entity was deleted for you.");
            world.Delete(entity);
        }
    }
    return nearest.Get();
}

// The building is tested first because the distance is not refreshed when none is found, and may
// be left from an earlier run.
bool StandsAtBuilding(const CharacterBuilderAbility& builder) {
    return builder.nearestBuilding &&
           builder.distanceToNearestBuilding < builder.activationDistance;
}

/// At a finished exchanger or headquarters only the player does.
bool Counts(const Character& character, const Building& building) {
    // The player counts only while free to work, whatever the building. Others are judged by the
    // building alone.
    return character.player ? IsFreeToWork(character)
                            : !(building.IsServiceBuilding() && building.IsConstructed());
}

/// Followers hammer only while the player has no other work in hand or in view.
bool LetsFollowersHammer(World& world, const Character* player) {
    const auto* walk =
        player ? world.Find<components::CharacterAutoCameUp>(player->entityId) : nullptr;
    // Without a player, or without a walk on the player, nothing holds the followers back. With
    // one, it must lead to a building and have arrived.
    return !walk || (walk->cameUpCase.targetType == CameUpCaseTargetType::building &&
                     walk->cameUpCase.isReached);
}

// A character without a pathfinder needs only to stand at a building under construction. One with
// a pathfinder must also have reached its destination, and `followersHammer` must hold.
bool IsAtWork(const CharacterBuilderAbility& builder, bool followersHammer) {
    const Character& character = *builder.character;
    const auto& pathfinder = character.pathfindingAbility;
    return StandsAtBuilding(builder) && builder.nearestBuilding->isConstructingRightNow &&
           (!pathfinder || (pathfinder->hasReachedDestination && followersHammer));
}

/// Most of the work is still to do, and the wallet could pay for nearly all of it.
bool IsWorthSpeedingUp(const Building& building) {
    return building.AvailableResourcesInProcent() >= 0.9f && building.CompletionProcent() < 0.5f;
}

void StartHammering(World& world, const CharacterBuilderAbility& builder) {
    world.Add<Hammering>(builder.character->entityId);
    TakeUp(*builder.character, Tool::hammer);
    if (builder.tool) {
        SetData(*builder.tool, builder.toolActionTransformData);
    }
    // Asked once for each start of hammering, not on every frame of it.
    if (IsWorthSpeedingUp(*builder.nearestBuilding)) {
        builder.character->GetGame().perks->buildingSpeedPerk->CheckChance();
    }
}

// Undoes `StartHammering`: takes the component away, ends the pose and puts the tool back in its
// idle place.
void StopHammering(World& world, const CharacterBuilderAbility& builder) {
    world.Remove<Hammering>(builder.character->entityId);
    EndWorkPose(*builder.character, builder.animationLayer);
    if (builder.tool) {
        SetData(*builder.tool, builder.toolIdleTransformData);
    }
}

}  // namespace

void systems::BuildingCharactersNearbyReset::Run(World& world, Game&) {
    for (auto [entity, building] : world.Filter<components::Building>()) {
        if (building.value) {
            building.value->charactersNearby = 0;
        }
    }
}

void systems::CharacterNearestBuildingDetection::Run(World& world, Game& game) {
    const bool isPaused = IsWorkPaused(game);
    for (auto [entity, ability] : world.Filter<Builder>()) {
        CharacterBuilderAbility& builder = *ability.value;
        const Character& character = *builder.character;
        const Vec3 position = character.Position();
        // A pause or a death looks the same as having no building near, so a hammering character
        // fades out by the usual path.
        Building* building =
            isPaused || character.IsDead() ? nullptr : FindNearestBuilding(world, position);
        builder.nearestBuilding = building;
        if (!building) {
            continue;
        }

        // Measured to an edge and not to the centre, so the size of a building does not put it out
        // of reach. Until it is constructed, the edge is that of its cell.
        const Vec3 point = building->IsConstructed()
                               ? building->GetClosestPointOnBorders(position)
                               : building->buildingCell->GetClosestPointOnBorders(position);
        builder.nearestPointOnBuildingBorders = point;
        builder.distanceToNearestBuilding = FlatDistance(position, point);
        if (StandsAtBuilding(builder) && Counts(character, *building)) {
            ++building->charactersNearby;
        }
    }
}

void systems::CharacterBuilderAnimation::Run(World& world, Game& game) {
    const float delta = GetTime().delta;
    const float speed = CurrentBuildingSpeed(game).CharactersAnimationSpeed();
    const bool followersHammer = LetsFollowersHammer(world, game.characters->loadedPlayer.Get());

    // Also those whose ability was switched off in mid-blow, so that they lower the hammer.
    for (auto [entity, character] : world.Filter<components::Character>()) {
        const CharacterBuilderAbility* builder = character.value->builderAbility.Get();
        // The component is tested first, so `IsAtWork` looks into the ability only where the
        // entity has one.
        const bool works = world.Has<Builder>(entity) && IsAtWork(*builder, followersHammer);
        Hammering* hammering = world.Find<Hammering>(entity);
        if (!hammering) {
            if (works) {
                StartHammering(world, *builder);
            }
            // The pose is first shown on the next run, when the new component is found.
            continue;
        }

        const float fade = delta * builder->animationLayerFadeOutSpeed;
        hammering->timer += delta * speed;
        // With a fade speed of 4, a frame of 0.05 s changes the weight by 0.2. From 0.5 an idle
        // character goes to 0.3, 0.1 and -0.1, and only below 0 is the hammer put away. Work that
        // resumes earlier raises the weight again without a new start. The building speed quickens
        // the blows, not the fade.
        hammering->layerWeight = std::min(hammering->layerWeight + (works ? fade : -fade), 1.0f);
        if (hammering->layerWeight < 0.0f) {
            StopHammering(world, *builder);
        } else {
            ShowWorkPose(*character.value, builder->animationStateName, builder->animationLayer,
                         hammering->layerWeight, loopCurve(hammering->timer));
        }
    }
}

}  // namespace rebloom
