/*
 * Initialises the upgrade components and ties their onUpgrade events to what the player sees and
 * gets: a particle effect, and for health also a new maximum. Check verifies that all six upgrades
 * have assets and that two of them have levels of a special type. The getters for those two levels
 * cast without a test, so they depend on Check.
 */
#include "game/core/upgrades/upgrades.h"

#include "engine/particles/particle_system.h"
#include "game/core/game.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_health.h"

namespace rebloom {
namespace {

template <class Kind>
bool HasLevelsOf(const Ref<Upgrade>& upgrade) {
    // A null level fails as well, since the cast of null gives null.
    const auto fits = [](const UpgradeLevel* level) { return dynamic_cast<const Kind*>(level); };
    // An empty list passes here; the asset's own Prepare reports it.
    return upgrade && upgrade->upgrade && std::ranges::all_of(upgrade->upgrade->levels.list, fits);
}

}  // namespace

REGISTER_COMPONENT(Upgrades);

void Upgrades::Init(Game& root) {
    LogInfo("Upgrades.Init()");
    game = root;
    for (Upgrade* upgrade : Object().FindAll<Upgrade>()) {
        upgrade->Init(root);
    }
    // Five of the six get an effect; workers has none.
    PlayOnUpgrade(*power, powerUpgradeEffect);
    PlayOnUpgrade(*speed, speedUpgradeEffect);
    PlayOnUpgrade(*ruinsCleaningSpeed, ruinsCleaningSpeedUpgradeEffect);
    PlayOnUpgrade(*buildingSpeedUpgrade, buildingSpeedUpgradeEffect);
    PlayOnUpgrade(*healthUpgrade, healthUpgradeEffect);
    healthUpgrade->onUpgrade.Add(this, &Upgrades::OnHealthUpgrade);
}

Upgrade* Upgrades::Find(const assets::Upgrade& asset) const {
    for (const Ref<Upgrade>& each : All()) {
        // Compares the asset's address and not its upgradeId, so a copy of the asset would not be
        // found.
        if (each->upgrade == &asset) {
            return each.Get();
        }
    }
    return nullptr;
}

const BuildingSpeedUpgrade& Upgrades::BuildingSpeedLevel() const {
    // A static cast is enough because Check demands this type for the whole list, whichever level
    // the skin's bonus leads to.
    return static_cast<const BuildingSpeedUpgrade&>(
        buildingSpeedUpgrade->CurrentLevelWithSkinUpgrade());
}

const RuinsCleaningSpeedUpgrade& Upgrades::RuinsCleaningSpeedLevel() const {
    return static_cast<const RuinsCleaningSpeedUpgrade&>(
        ruinsCleaningSpeed->CurrentLevelWithSkinUpgrade());
}

void Upgrades::Check(Problems& problems) const {
    if (!std::ranges::all_of(All(), HasLevelsOf<UpgradeLevel>)) {
        problems.Report("needs all six upgrades, each with its asset");
        return;
    }
    problems.Require(HasLevelsOf<BuildingSpeedUpgrade>(buildingSpeedUpgrade),
                     "buildingSpeedUpgrade", "needs levels of the type BuildingSpeedUpgrade");
    problems.Require(HasLevelsOf<RuinsCleaningSpeedUpgrade>(ruinsCleaningSpeed),
                     "ruinsCleaningSpeed", "needs levels of the type RuinsCleaningSpeedUpgrade");
}

void Upgrades::PlayOnUpgrade(Upgrade& upgrade, const Effect& effect) {
    // The effect is captured by reference, so it must live as long as the subscription; Init
    // passes members of this component.
    upgrade.onUpgrade.Add(this, [this, &effect] {
        // Looked up at each rise, because the player can be absent or replaced after Init.
        const Ref<Character>& player = game->characters->loadedPlayer;
        if (player && effect.particles) {
            effect.particles->Object().SetPosition(player->Position() + effect.offset);
            effect.particles->Play();
        }
    });
}

void Upgrades::OnHealthUpgrade() {
    const Ref<Character>& player = game->characters->loadedPlayer;
    if (player && player->health) {
        // The maximum goes first, so that the restore works with the raised one.
        player->health->UpdateMaxHealth();
        player->health->RestoreHealth();
    }
}

}  // namespace rebloom
