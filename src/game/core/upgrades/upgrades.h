#pragma once

#include <array>

#include "game/core/upgrades/upgrade.h"

namespace rebloom {

class ParticleSystem;

/// Owns the six upgrades, and celebrates a rise at the player's feet.
class Upgrades : public Component {
public:
    struct Effect {
        Ref<ParticleSystem> particles;
        Vec3 offset{0.0f};

        FIELDS(particles, offset)
    };

    Ref<Upgrade> power;
    Ref<Upgrade> speed;
    Ref<Upgrade> workers;
    Ref<Upgrade> ruinsCleaningSpeed;
    /// Its levels are all `BuildingSpeedUpgrade`.
    Ref<Upgrade> buildingSpeedUpgrade;
    Ref<Upgrade> healthUpgrade;
    Effect healthUpgradeEffect;
    Effect speedUpgradeEffect;
    Effect powerUpgradeEffect;
    Effect ruinsCleaningSpeedUpgradeEffect;
    Effect buildingSpeedUpgradeEffect;

    FIELDS(power, speed, workers, ruinsCleaningSpeed, buildingSpeedUpgrade, healthUpgrade,
           healthUpgradeEffect, speedUpgradeEffect, powerUpgradeEffect,
           ruinsCleaningSpeedUpgradeEffect, buildingSpeedUpgradeEffect)

    void Init(Game& game);

    /// In the order in which they are saved.
    std::array<Ref<Upgrade>, 6> All() const {
        return {power, workers, speed, ruinsCleaningSpeed, buildingSpeedUpgrade, healthUpgrade};
    }
    /// Null for one that the player cannot raise.
    Upgrade* Find(const assets::Upgrade& asset) const;
    /// The levels in force, the skin's bonus included.
    const BuildingSpeedUpgrade& BuildingSpeedLevel() const;
    const RuinsCleaningSpeedUpgrade& RuinsCleaningSpeedLevel() const;

    void Check(Problems& problems) const override;

private:
    void PlayOnUpgrade(Upgrade& upgrade, const Effect& effect);
    void OnHealthUpgrade();

    Ref<Game> game;
};

}  // namespace rebloom
