/*
 * Brings a group of dogs into the level and sends them off again. Arrival and departure mirror
 * each other: both ask for a random off-screen place connected to a given point, and both have a
 * fallback for when there is none. Applying the perk starts the creation of the units and plays
 * one sound at once and another after a delay.
 */
#include "game/perks/dog_perk.h"

#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/perks/game_perks.h"
#include "game/perks/out_of_screen_spawner.h"
#include "game/perks/perk_button.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/pathfinding/pathfinding_components.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/off_screen_indicators.h"

namespace rebloom {
namespace {

constexpr float barkDelay = 2.0f;

}  // namespace

REGISTER_COMPONENT(DogPerk);

DogPerk::DogPerk()
    : UnitsPerk({.id = GamePerks::DOG_PERK_PLACEMENT,
                 .usesKey = "dog_perk_uses",
                 .parameters = &Level::dogPerkParameters,
                 .framesToEffect = 2,
                 .waitsForLull = true}) {}

bool DogPerk::CanBeOffered() const {
    const assets::ShopSkin* skin = GetGame().skins->selectedSkin;
    const Ref<Location>& level = GetGame().locations->loadedLocation;
    // The location is tested before it is asked about residents, so without a loaded level the
    // answer is no. Once all residents are rescued the dogs would have nothing to do.
    return Perk::CanBeOffered() && !(skin && skin->unlimitedDog) && level &&
           !level->CheckIfAllResidentsWasRescued();
}

void DogPerk::OnApplied() {
    StartCreatingUnits(dogsCount);
    // Runs as a routine of its own, so the two seconds before the bark hold up neither the dogs
    // nor the first sound.
    StartRoutine(bark());
    GetGame().gameAudio->dogPerk->Play();
}

Routine DogPerk::bark() {
    co_await Seconds(barkDelay);
    GetGame().gameAudio->dog->Play();
}

Character& DogPerk::CreateUnit() {
    const Vec3 player = GetPlayer().Position();
    const std::optional<Vec3> entry = PickHidingPlace(player);
    SceneObject& level = GetGame().locations->loadedLocation->Object();
    // Without an entry the dog is created at the player's position and then moved to its formation
    // point, in plain view.
    Character& dog = Spawn(dogPrefab, &level, entry.value_or(player));
    if (entry) {
        // The dog already stands at the entry, and this tells its pathfinding the same point.
        dog.pathfindingAbility->RequestTeleport(*entry);
    } else {
        dog.followerAbility->TeleportToSquadFormationPoint();
    }
    GetGame().offScreenIndicators->CreateDogIndicator(dog);
    return dog;
}

void DogPerk::SendAway(Character& dog) {
    if (dog.offScreenIndicator) {
        dog.offScreenIndicator->Destroy();
    }
    // The way out is sought from where the dog stands, not from the player, since the dog has to
    // walk it.
    if (const std::optional<Vec3> exit = PickHidingPlace(dog.Position())) {
        dog.pathfindingAbility->SetTarget(*exit);
        // Cleared before the component that ties the dog's removal to its pathfinding is added, so
        // that an arrival from an earlier walk isn't taken for this one.
        dog.pathfindingAbility->hasReachedDestination = false;
        dog.GetWorld().Ensure<components::DestroyCharacterOnPathfinding>(dog.entityId);
    } else {
        dog.ShrinkAway();
    }
}

std::optional<Vec3> DogPerk::PickHidingPlace(Vec3 point) const {
    const OutOfScreenSpawner& spawner = *GetGame().outOfScreenSpawner;
    const std::vector<Vec3> places = spawner.KeepConnected(spawner.GetPositions(true), point);
    // Pick is reached just when there is something to pick from.
    return places.empty() ? std::nullopt : std::optional(GetRandom().Pick(places));
}

}  // namespace rebloom
