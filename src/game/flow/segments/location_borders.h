#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class CanvasGroup;
class Game;
class Image;
class Location;
class RawImage;
class Text;

/// The drifting fog over the way to the next region.
class LocationFog : public Component {
public:
    Ref<RawImage> textureImage;
    Vec2 textureAnimationSpeed{0.0f};
    Ref<Transform> position0;  // at rest
    Ref<Transform> position1;  // with the player at the border
    Ref<Transform> position2;  // once the next region is open

    FIELDS(textureImage, textureAnimationSpeed, position0, position1, position2)

private:
    void Update() override;
};

class LocationBordersPlane : public Component {
public:
    Ref<Image> image;

    FIELDS(image)
};

/// The wall round a level, which shows with the next level's number as the player comes near.
/// Disabling it leaves fog, planes and number to whoever opens the way.
class LocationBorders : public Component {
public:
    Ref<SceneObject> planeTemplate;
    Ref<SceneObject> planesParent;
    Ref<LocationFog> fog;
    Ref<Transform> nextRegionCameraPosition;
    Ref<Transform> nextRegionPlayerPosition;
    Ref<Text> levelNumberTxt;
    Ref<CanvasGroup> levelNumberCG;
    Color bordersColor;
    float showDistance = 4.0f;
    Curve showCurve = Curve::Linear();
    std::vector<Ref<Transform>> borderPoints;
    std::vector<Ref<SceneObject>> colliders;

    FIELDS(planeTemplate, planesParent, fog, nextRegionCameraPosition, nextRegionPlayerPosition,
           levelNumberTxt, levelNumberCG, bordersColor, showDistance, showCurve, borderPoints,
           colliders)

    std::vector<Ref<LocationBordersPlane>> planes;

    void Init(Location& location);
    Color PlanesColor() const { return planesColor; }
    void SetPlanesColor(Color color);
    /// Replaces the planes by one copy of `planeTemplate` along each edge. `Init` does this for a
    /// wall that has none.
    void SetupPlanes();

    void Check(Problems& problems) const override;

private:
    void Update() override;
    void UpdateLevelNumber();

    Ref<Game> game;
    Color planesColor = colors::clear;
};

}  // namespace rebloom
