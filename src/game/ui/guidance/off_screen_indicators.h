#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

class Character;
class Game;
class Graphic;
class Location;
class OffScreenIndicator;
class Ruins;

/// Marks a part of the interface that labels over the world fade beneath (`ClearOfInterface`). It
/// covers its box and all that is drawn under it.
class OffScreenIndicatorObstacle : public CanvasElement {};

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

    /// Whether a box on the screen, in pixels, lies partly under an obstacle.
    bool Covers(const Rect& pixels) const;

private:
    OffScreenIndicator& Create(Template<OffScreenIndicator> prefab, Transform& target);
    void CreateTutorialArrowsIndicators(const Location& location);
    void CreateHeadquarterIndicators(const Location& location);
    void CreateUncompletedBuildingsIndicators(const Location& location);
    void CreateExchangersIndicators(const Location& location);
    void CreateServiceIndicator(Ruins& ruins, Template<OffScreenIndicator> prefab);

    /// The screen boxes of the obstacles that are switched on, as they stood when first asked for
    /// in a frame.
    const std::vector<Rect>& ObstacleRects() const;

    struct Obstacle {
        struct Part {
            Ref<Graphic> graphic;
            Ref<RectTransform> box;
        };
        Ref<RectTransform> box;
        /// All that it may draw, switched on or off, found once: nothing is added under it later.
        std::vector<Part> parts;
    };
    std::vector<Obstacle> obstacles;
    mutable std::vector<Rect> obstaclePixels;
    mutable int64_t obstaclesFrame = -1;
};

}  // namespace rebloom
