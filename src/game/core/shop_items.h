/*
 * Describes what the shop offers: packs of a resource, and skins that carry powers and upgrade
 * bonuses. The public fields are the assets' own data and hold config keys instead of the numbers.
 * Init looks the keys up and keeps the results in private runtime fields, which Amount() and
 * Price() return.
 */
#pragma once

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace rebloom {

class CharacterSkin;
class Game;
class Picture;

namespace assets {

// Declared inside assets so that the skin's bonus points to the upgrade asset and not to the
// component rebloom::Upgrade.
class Upgrade;

/// An amount of one resource that the shop gives.
class ShopPack : public Asset {
public:
    Picture* sprite = nullptr;
    bool onlyForAds = false;
    int timeOutSeconds = 0;
    std::string amountKey;

    FIELDS(sprite, onlyForAds, timeOutSeconds, amountKey)

    virtual void Init(Game& game);
    int Amount() const { return runtimeAmount; }

private:
    // Left out of FIELDS, since Init fills it from the config.
    int runtimeAmount = 0;
};

class ShopGems : public ShopPack {
public:
    std::string adsPlacement;

    FIELDS_AFTER(ShopPack, adsPlacement)
};

class ShopSkipits : public ShopPack {
public:
    std::string adsPlacement;

    FIELDS_AFTER(ShopPack, adsPlacement)
};

class ShopMoneys : public ShopPack {
public:
    /// Also its advertisement placement and its id in analytics.
    std::string productId;
    std::string priceKey;

    FIELDS_AFTER(ShopPack, productId, priceKey)

    void Init(Game& game) override;
    int Price() const { return runtimePrice; }

private:
    int runtimePrice = 0;
};

/// A body for the player, with the powers that it gives while worn.
class ShopSkin : public Asset {
public:
    struct IncreaseUpgradeLevel {
        // Matched by upgradeId when the bonus is added up; a null entry is skipped.
        Upgrade* upgrade = nullptr;
        // Entries for the same upgrade add up: 1 and 2 raise it by 3.
        int increaseLevel = 0;

        FIELDS(upgrade, increaseLevel)
    };

    Picture* sprite = nullptr;
    float aspectRatio = 0.5f;
    std::string skinId;
    std::string productName;
    Template<CharacterSkin> skinPrefab;
    std::string priceKey;
    bool maxPower = false;
    bool maxSpeed = false;
    bool unlimitedDog = false;
    bool frostResistance = false;
    bool infectionResistance = false;
    std::vector<IncreaseUpgradeLevel> increaseUpgradeLevels;
    bool isComingSoon = false;

    FIELDS(sprite, aspectRatio, skinId, productName, skinPrefab, priceKey, maxPower, maxSpeed,
           unlimitedDog, frostResistance, infectionResistance, increaseUpgradeLevels, isComingSoon)

    void Init(Game& game);
    int Price() const { return runtimePrice; }

private:
    int runtimePrice = 0;
};

}  // namespace assets
}  // namespace rebloom
