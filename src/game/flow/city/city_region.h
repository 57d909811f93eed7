#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class City;
class CityRegionMesh;
class CityRegionProgressBar;
class CityRegionRestoredEnvironment;
class CityRegionRuinedEnvironment;
class Level;
class ParticleSystem;

/// One of the props that stand while a region is unfinished.
class CityRegionRuinedObject : public Component {
public:
    Ref<CityRegionRuinedEnvironment> environment;
};

/// One of the props that stand once a region is complete.
class CityRegionRestoredObject : public Component {
public:
    Ref<CityRegionRestoredEnvironment> environment;
};

/// The props of a region that is open and unfinished.
class CityRegionRuinedEnvironment : public Component {
public:
    /// All under it, hidden ones included, from `Init` on.
    std::vector<Ref<CityRegionRuinedObject>> ruinedObjects;

    void Init();
};

/// The props of a region that is complete.
class CityRegionRestoredEnvironment : public Component {
public:
    /// All under it, hidden ones included, from `Init` on.
    std::vector<Ref<CityRegionRestoredObject>> restoredObjects;

    /// Makes a prop of each of its children that is none yet.
    void Init();
};

/// The part of a city's map that stands for one level.
class CityRegion : public Component {
public:
    Level* level = nullptr;
    /// Open from the start.
    bool initialRegion = false;
    /// The regions that this one opens. The fog moves on to the first.
    std::vector<Ref<CityRegion>> nearestRegions;
    /// Where the map's walker goes. None takes the region's own position.
    Ref<Transform> center;
    // A region can do without each of these.
    Ref<SceneObject> fog;
    Ref<CityRegionProgressBar> progressBar;
    Ref<ParticleSystem> wallEffect;

    FIELDS(level, initialRegion, nearestRegions, center, fog, progressBar, wallEffect)

    float progress = 0.0f;
    bool isLocked = false;

    void Init(City& owner);
    void LoadProgress();

    bool IsComplete() const { return progress >= 1.0f; }
    bool IsPlayable() const { return !isLocked && !IsComplete(); }
    /// Initial, or a neighbour of a region that is complete or initial.
    bool GetAvailable() const;
    void UpdateRuinedAndRestoredEnvironmentImmediately();

    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);

private:
    Ref<City> city;
    Ref<CityRegionMesh> cityRegionMesh;
    Ref<CityRegionRuinedEnvironment> ruinedEnvironment;
    Ref<CityRegionRestoredEnvironment> restoredEnvironment;
    bool isSelected = false;
};

}  // namespace rebloom
