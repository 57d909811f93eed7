/*
 * Creates and removes the player and the dog that comes with some skins, and applies the selected
 * skin's look and powers. LoadPlayer instantiates the player, initialises it, dresses it and then
 * grants powers; the later steps need the abilities that initialisation finds. The update methods
 * can also be called on their own when the selection changes, and do nothing without a player. At
 * most one dog is tracked at a time, through loadedUnlimitedDog.
 */
#include "game/squad/characters/characters.h"

#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/location/player_markers.h"
#include "game/squad/characters/axe.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_change_skin_ability.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/off_screen_indicators.h"

namespace rebloom {

REGISTER_COMPONENT(Characters);

void Characters::Init(Game& root) {
    LogInfo("Characters.Init()");
    game = root;
}

void Characters::LoadPlayer() {
    // A location must be loaded by now. Without a spawn marker for the current level index, the
    // player starts at the location's own position.
    const Location& level = *game->locations->loadedLocation;
    const auto* marker = level.GetPlayerSpawnPosition(game->experience->currentLevelIndex);
    const Vec3 position = marker ? marker->Position() : level.Position();
    loadedPlayer = GetScene().Instantiate(playerPrefab, nullptr, position);
    loadedPlayer->Init(*this);
    UpdatePlayerSkin(true);
    if (game->skins->selectedSkin) {
        UpdateSkinPowers();
    }
}

void Characters::UnloadPlayer() {
    if (loadedPlayer) {
        loadedPlayer->RemoveEntity();
        loadedPlayer->Object().Destroy();
        loadedPlayer = nullptr;
        // Forgetting the dog lets the next player get a new one, since CreateUnlimitedDog stops
        // while this is set.
        loadedUnlimitedDog = nullptr;
    }
}

Vec3 Characters::PlayerPosition() const {
    return loadedPlayer ? loadedPlayer->Position() : Vec3(0.0f);
}

void Characters::UpdatePlayerSkin(bool updateImmediately) {
    const Skins& skins = *game->skins;
    // The default skin gives only its look: UpdateSkinPowers reads selectedSkin alone.
    const assets::ShopSkin* skin =
        skins.selectedSkin ? skins.selectedSkin : skins.defaultPlayerSkin;
    if (skin && loadedPlayer && loadedPlayer->changeSkinAbility) {
        loadedPlayer->changeSkinAbility->SetSkin(skin->skinPrefab, true, updateImmediately);
    }
}

void Characters::UpdateSkinPowers() {
    if (!loadedPlayer) {
        return;
    }
    const assets::ShopSkin* skin = game->skins->selectedSkin;
    // The condition is the whole of skin && skin->unlimitedDog. With no skin selected, the dog
    // goes and both resistances below become false; going from one dog skin to another keeps the
    // same dog.
    skin && skin->unlimitedDog ? CreateUnlimitedDog() : RemoveUnlimitedDog();
    if (const auto& areaDamage = loadedPlayer->receiveAreaDamage) {
        areaDamage->freezeResistance = skin && skin->frostResistance;
        areaDamage->infectionResistance = skin && skin->infectionResistance;
    }
}

void Characters::CreateUnlimitedDog() {
    const auto& level = game->locations->loadedLocation;
    if (!loadedPlayer || !level || loadedUnlimitedDog) {
        return;
    }
    const SceneObject& player = loadedPlayer->Object();
    Character& dog = GetScene().Instantiate(unlimitedDogPrefab, &level->Object(), player.Position(),
                                            player.Rotation());
    // Init has to come before the next line, because it finds the followerAbility that is attached
    // there.
    dog.Init(*this);
    loadedPlayer->leaderAbility->AttachFollower(*dog.followerAbility);
    // Made where the player stands, the dog is at its target already: a teleport left to the path
    // follower would wait until the dog first walks, and then take it back to this spot.
    dog.followerAbility->TeleportToSquadFormationPoint();
    loadedUnlimitedDog = dog;
    game->offScreenIndicators->CreateDogIndicator(dog);
}

void Characters::RemoveUnlimitedDog() {
    if (!loadedUnlimitedDog) {
        return;
    }
    Character& dog = *loadedUnlimitedDog;
    // The dog leaves the squad while it still has its entity, and its object is destroyed last,
    // because the indicator is reached through it.
    dog.LeaveSquad(false);
    dog.RemoveEntity();
    if (dog.offScreenIndicator) {
        dog.offScreenIndicator->Destroy();
    }
    dog.Object().Destroy();
    loadedUnlimitedDog = nullptr;
}

}  // namespace rebloom
