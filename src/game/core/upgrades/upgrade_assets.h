#pragma once

#include "engine/content/asset.h"

namespace rebloom {

class Game;
class Picture;

/// One level of an upgrade. Power and health use its integer, the two speeds its decimal.
class UpgradeLevel : public Asset {
public:
    int iValue = 0;
    float fValue = 0.0f;
    int price = 0;
    std::string iValueKey;
    std::string fValueKey;
    std::string priceKey;
    std::string upgradeButtonDescrValueKey;

    FIELDS(iValue, fValue, price, iValueKey, fValueKey, priceKey, upgradeButtonDescrValueKey)

    virtual void Init(const Game& game, int indexInList);

    int IValue() const { return iValueValue; }
    float FValue() const { return fValueValue; }
    int Price() const { return priceValue; }
    /// The level's value as the player reads it.
    const std::string& UpgradeButtonDescrValue() const { return upgradeButtonDescrValue; }
    int IndexInList() const { return indexInList; }

private:
    int iValueValue = 0;
    float fValueValue = 0.0f;
    int priceValue = 0;
    std::string upgradeButtonDescrValue;
    int indexInList = 0;
};

class BuildingSpeedUpgrade : public UpgradeLevel {
public:
    std::string tickRateKey;
    std::string resourcesPerTickKey;
    std::string charactersAnimationSpeedKey;

    FIELDS_AFTER(UpgradeLevel, tickRateKey, resourcesPerTickKey, charactersAnimationSpeedKey)

    void Init(const Game& game, int indexInList) override;

    /// Seconds between two payments.
    float TickRate() const { return tickRate; }
    int ResourcesPerTick() const { return resourcesPerTick; }
    float CharactersAnimationSpeed() const { return charactersAnimationSpeed; }

private:
    float tickRate = 1.0f;
    int resourcesPerTick = 0;
    float charactersAnimationSpeed = 1.0f;
};

enum class ThrowDirection { Left = 10, Right = 20 };
ENUM_NAMES(ThrowDirection, Left, Right)

namespace assets {

/// One cleaning swing.
class CharacterCleaningRuinsAnimation : public Asset {
public:
    std::string animName;
    ThrowDirection direction = ThrowDirection::Left;
    /// How far into the swing, 0..1, the piece leaves.
    float throwMoment = 0.5f;

    FIELDS(animName, direction, throwMoment)
};

}  // namespace assets

class RuinsCleaningSpeedUpgrade : public UpgradeLevel {
public:
    /// Played in turn; never empty.
    std::vector<assets::CharacterCleaningRuinsAnimation*> animations;

    FIELDS_AFTER(UpgradeLevel, animations)

private:
    void Prepare(Problems& problems) override;
};

namespace assets {

class Upgrade : public Asset {
public:
    struct UpgradeLevels {
        /// The first is the level that the player starts at.
        std::vector<UpgradeLevel*> list;

        FIELDS(list)
    };

    int upgradeId = 0;
    /// Part of the key that the level is saved under.
    std::string upgradeName;
    std::string upgradeNameForMetrica;
    std::string upgradeNameLocKey;
    std::string adPlacement;
    Picture* upgradeSprite = nullptr;
    UpgradeLevels levels;

    FIELDS(upgradeId, upgradeName, upgradeNameForMetrica, upgradeNameLocKey, adPlacement,
           upgradeSprite, levels)

private:
    void Prepare(Problems& problems) override;
};

}  // namespace assets
}  // namespace rebloom
