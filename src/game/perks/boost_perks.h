#pragma once

#include "game/perks/perk.h"

namespace rebloom {

class BuildingSpeedUpgrade;
class ParticleSystem;

/// A perk that does nothing but be applied: the systems that it speeds up ask for `isApplied`.
class BoostPerk : public TimedPerk {
public:
    /// Trails whatever is boosted.
    Template<ParticleSystem> effectPrefab;
    Vec3 effectOffset{0.0f};

    FIELDS_AFTER(TimedPerk, effectPrefab, effectOffset)

    /// A playing copy of the effect, as a child of the carrier.
    ParticleSystem& AttachEffect(SceneObject& carrier) const;

protected:
    using TimedPerk::TimedPerk;

private:
    void OnApplied() override {}
};

/// The squad walks at the best speed.
class SpeedPerk final : public BoostPerk {
public:
    SpeedPerk();

private:
    bool CanBeOffered() const override;
};

/// Construction runs at a much higher level of its upgrade.
class BuildingSpeedPerk final : public BoostPerk {
public:
    int targetUpgradeLevelIndexOffset = 10;

    FIELDS_AFTER(BoostPerk, targetUpgradeLevelIndexOffset)

    BuildingSpeedPerk();

    const BuildingSpeedUpgrade& TargetUpgradeLevel() const;

private:
    /// Its chance counts even on a level that has it switched off.
    bool CanBeOffered() const override { return true; }
    bool Displaces(const Perk& other) const override;
};

}  // namespace rebloom
