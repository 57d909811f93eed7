#pragma once

#include "engine/scene/component.h"
#include "game/core/experience/experience_level.h"

namespace rebloom {

/// Experience is neither earned nor stored: it is worked out again and again from the cities and
/// regions that are completed and from the progress of the level in play.
class GameExperience : public Component {
public:
    struct ProgressBarData {
        int currentLevelIndex = 0;
        int currentPoints = 0;  // inside the current level
        int requiredPoints = 0;
        int totalCurrentPoints = 0;
        int totalRequiredPoints = 0;

        bool operator==(const ProgressBarData&) const = default;
    };

    ExperienceLevelsList* levels = nullptr;
    int additionalPoints = 0;

    FIELDS(levels, additionalPoints)

    int currentPoints = 0;
    int currentLevelIndex = 0;
    /// The periodic check has run at least once.
    bool firstCalculationSuccess = false;

    void Init(Game& game);

    /// Notes what every city is worth and which regions are completed; due before a level loads.
    void CacheData();
    int CalculateCurrentPoints() const;
    /// Brings points and level up to date without announcing a rise.
    void UpdateCurrentPointsAndLevel();

    int GetLevelIndex(int points) const;
    ProgressBarData GetProgressBarData(int points) const;
    ExperienceLevel& CurrentLevel() const { return *levels->list[currentLevelIndex]; }
    ExperienceLevel& GetLastLevel() const { return *levels->list.back(); }
    /// The one test of a required experience level. None is never reached.
    bool HasReached(const ExperienceLevel* level) const {
        return level && currentLevelIndex >= level->IndexInList();
    }

    /// Starts the regrowth of the trees that wait for a level that has been reached.
    void RegenerateTrees();

    void Check(Problems& problems) const override;

private:
    struct CityData {
        int rewardExperienceSum = 0;
        int completedRegionsSum = 0;
    };

    void Update() override;
    void OfferUpgrades();
    void AnnounceRise();

    Ref<Game> game;
    std::vector<CityData> cachedData;  // by the city's place in the list
    float timer = 0.0f;
};

}  // namespace rebloom
