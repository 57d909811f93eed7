#pragma once

#include "game/ui/guidance/interface_obstacles.h"

namespace rebloom {

class Character;
class Game;
class Location;
class OffScreenIndicator;
class Ruins;

/// Makes and destroys the indicators. Whatever one points at keeps it as its `offScreenIndicator`.
class OffScreenIndicators : public Component {
public:
    Template<OffScreenIndicator> headquarterIndicatorPrefab;
    Template<OffScreenIndicator> uncompletedBuildingIndicatorPrefab;
    Template<OffScreenIndicator> tutorialArrowIndicatorPrefab;
    Template<OffScreenIndicator> dogIndicatorPrefab;
    /// Their parent.
    Ref<RectTransform> canvas;

    FIELDS(headquarterIndicatorPrefab, uncompletedBuildingIndicatorPrefab,
           tutorialArrowIndicatorPrefab, dogIndicatorPrefab, canvas)

    Ref<Game> game;
    std::vector<Ref<OffScreenIndicator>> createdIndicators;

    void Init(Game& root);

    /// For the loaded level's arrows, headquarters, open plots and exchangers.
    void CreateIndicators();
    /// For a plot whose building is still to be paid. Does nothing when the building is finished,
    /// or the site has an indicator.
    void CreateIndicator(Ruins& ruins);
    void CreateDogIndicator(Character& dog);

    void DestroyIndicator(OffScreenIndicator& indicator);
    void DestroyAllIndicators();

    /// Whether a box on the screen, in pixels, lies partly under an obstacle of the interface.
    bool Covers(const Rect& pixels) const;

private:
    OffScreenIndicator& Create(Template<OffScreenIndicator> prefab, Transform& target);
    void CreateTutorialArrowsIndicators(const Location& location);
    void CreateHeadquarterIndicators(const Location& location);
    void CreateUncompletedBuildingsIndicators(const Location& location);
    void CreateExchangersIndicators(const Location& location);
    void CreateServiceIndicator(Ruins& ruins, Template<OffScreenIndicator> prefab);

    InterfaceObstacles obstacles;
};

}  // namespace rebloom
