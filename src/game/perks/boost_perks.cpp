/*
 * Defines the speed and building speed perks, which differ in their settings, in when they may be
 * offered and in which perks they displace. Applying them triggers no action of their own, and the
 * effect attached to a carrier is just the visible part.
 */
#include "game/perks/boost_perks.h"

#include "engine/particles/particle_system.h"
#include "game/core/game.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"
#include "game/core/upgrades/upgrades.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk_button.h"

namespace rebloom {

REGISTER_COMPONENT(SpeedPerk);
REGISTER_COMPONENT(BuildingSpeedPerk);

ParticleSystem& BoostPerk::AttachEffect(SceneObject& carrier) const {
    ParticleSystem& effect = GetScene().Instantiate(effectPrefab, &carrier);
    // The offset is local to the carrier, so the effect keeps its place as the carrier moves.
    effect.Object().SetLocalPosition(effectOffset);
    effect.Play();
    return effect;
}

SpeedPerk::SpeedPerk()
    : BoostPerk({.id = GamePerks::SPEED_PERK_PLACEMENT,
                 .usesKey = "speed_perk_uses",
                 .parameters = &Level::speedPerkParameters,
                 .framesToEffect = 30,
                 .waitsForLull = true}) {}

bool SpeedPerk::CanBeOffered() const {
    const assets::ShopSkin* skin = GetGame().skins->selectedSkin;
    // A skin that already grants maxSpeed rules the perk out, while having no skin selected does
    // not.
    return Perk::CanBeOffered() && !(skin && skin->maxSpeed);
}

BuildingSpeedPerk::BuildingSpeedPerk()
    : BoostPerk({.id = GamePerks::BUILDING_SPEED_PERK_PLACEMENT,
                 .usesKey = "building_speed_perk_uses",
                 .parameters = &Level::buildingSpeedPerkParameters,
                 .framesToEffect = 30}) {}

const BuildingSpeedUpgrade& BuildingSpeedPerk::TargetUpgradeLevel() const {
    const Upgrade& upgrade = *GetGame().upgrades->buildingSpeedUpgrade;
    // The cast is unchecked and relies on this upgrade holding BuildingSpeedUpgrade levels. With
    // the offset at 10, a current index of 3 asks for index 13.
    return static_cast<const BuildingSpeedUpgrade&>(
        upgrade.LevelAt(upgrade.currentLevelIndex + targetUpgradeLevelIndexOffset));
}

bool BuildingSpeedPerk::Displaces(const Perk& other) const {
    // Compares addresses, so the one speed perk held by GamePerks is spared and every other perk
    // is displaced.
    return &other != perks->speedPerk.Get();
}

}  // namespace rebloom
