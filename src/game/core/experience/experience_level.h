#pragma once

#include "engine/content/asset.h"

namespace rebloom {

class CollectableResource;
class Game;

/// A kind of exchanger building. Kinds are compared by `exchangerId`.
class CollectableResourceExchanger : public Asset {
public:
    int exchangerId = 0;
    std::string exchangerName;

    FIELDS(exchangerId, exchangerName)
};

/// The three trades that one exchanger offers. Experience levels may share them.
class CollectableResourceExchangeOption : public Asset {
public:
    struct Option {
        CollectableResource* fromResource = nullptr;
        int fromValue = 0;
        std::string fromValueKey;
        CollectableResource* toResource = nullptr;
        int toValue = 0;
        std::string toValueKey;
        bool onlyForAds = false;

        FIELDS(fromResource, fromValue, fromValueKey, toResource, toValue, toValueKey, onlyForAds)

        void Init(const Game& game);
        int FromValue() const { return fromValueValue; }
        int ToValue() const { return toValueValue; }

    private:
        int fromValueValue = 0;
        int toValueValue = 0;
    };

    CollectableResourceExchanger* collectableResourceExchanger = nullptr;
    Option firstButton;
    Option secondButton;
    Option thirdButton;
    int timeBetweenAds = 0;  // seconds

    FIELDS(collectableResourceExchanger, firstButton, secondButton, thirdButton, timeBetweenAds)
};

class ExperienceLevel : public Asset {
public:
    int experienceLevelId = 0;
    std::string requiredExperiencePointsKey;
    std::vector<CollectableResourceExchangeOption*> collectableResourceExchangeOptions;

    FIELDS(experienceLevelId, requiredExperiencePointsKey, collectableResourceExchangeOptions)

    /// The total at which the next level begins.
    int requiredExperiencePointsIncludePreviousLevels = 0;

    void Init(const Game& game, int indexInList);

    /// The points that lead from this level to the next.
    int RequiredExperiencePoints() const { return requiredExperiencePointsValue; }
    int IndexInList() const { return indexInList; }

    const CollectableResourceExchangeOption* FindCollectableResourceExchangeOption(
        const CollectableResourceExchanger& exchanger) const;

private:
    void Prepare(Problems& problems) override;

    int requiredExperiencePointsValue = 1;
    int indexInList = 0;
};

class ExperienceLevelsList : public Asset {
public:
    std::vector<ExperienceLevel*> list;

    FIELDS(list)

    ExperienceLevel* FindById(int id) const;
    /// -1 when no level has that id.
    int IndexOf(int id) const;

private:
    void Prepare(Problems& problems) override;
};

}  // namespace rebloom
