#pragma once

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace rebloom {

class CSVConfig;
class ExperienceLevel;
class Game;
class Location;
class Random;

enum class PerkTriggeringType { byEvent, byTime, both, off };
ENUM_NAMES(PerkTriggeringType, byEvent, byTime, both, off)

/// How one perk is offered on one level.
struct PerkParameters {
    PerkTriggeringType triggeringType = PerkTriggeringType::off;
    float triggeringChance = 0.0f;
    float interval = 0.0f;
    float minGameTimeForTriggering = 0.0f;
    int perkPrice = 0;
    int triggerByChoppingTree = 0;
    int triggerByCleaningRuins = 0;
    ExperienceLevel* requiredExperienceLevel = nullptr;

    // The key of the chance has a Cyrillic capital Es where the member has a C.
    FIELDS(triggeringType, Keyed("triggeringСhance", triggeringChance), interval,
           minGameTimeForTriggering, perkPrice, triggerByChoppingTree, triggerByCleaningRuins,
           requiredExperienceLevel)
};

/// One playable location. Its `id` is part of every key that it is saved under.
class Level : public Asset {
public:
    int id = 0;
    Template<Location> locationPrefab;
    int treesHealth = 10;
    std::string treesHealthKey;
    std::string treesHealthMultiplierKey = "1";
    std::string woodRewardOnDestroyMultiplierKey = "1";
    PerkParameters dynamitePerkParameters;
    PerkParameters goldWorkersPerkParameters;
    PerkParameters speedPerkParameters;
    PerkParameters dogPerkParameters;
    PerkParameters buildingSpeedPerkParameters;

    FIELDS(id, locationPrefab, treesHealth, treesHealthKey, treesHealthMultiplierKey,
           woodRewardOnDestroyMultiplierKey, dynamitePerkParameters, goldWorkersPerkParameters,
           speedPerkParameters, dogPerkParameters, buildingSpeedPerkParameters)

    void Init(Game& game);

    int TreesHealth() const { return treesHealthValue; }
    float TreesHealthMultiplier() const { return treesHealthMultiplierValue; }
    float WoodRewardOnDestroyMultiplier() const { return woodRewardOnDestroyMultiplier; }

    /// The experience that all its ruins give.
    int64_t ExperienceWorth(const CSVConfig& table) const;

    /// A chance of about 0 or about 1 is decided without a draw.
    static bool CheckChance(float chance, Random& random);

private:
    void Prepare(Problems& problems) override;
    void Check(Problems& problems) const override;

    int treesHealthValue = 0;
    float treesHealthMultiplierValue = 1.0f;
    float woodRewardOnDestroyMultiplier = 1.0f;
};

}  // namespace rebloom
