#pragma once

#include "engine/scene/component.h"
#include "game/core/camera_settings.h"

namespace rebloom {

class Character;
class CityRegion;
class Game;
class Level;
class NavMeshSurface;

/// The root of a city's map: regions that open one another.
class City : public Component {
public:
    CameraSettings cameraSettings;
    /// Where the map's walker can go.
    Ref<NavMeshSurface> navMeshSurface;

    FIELDS(cameraSettings, navMeshSurface)

    Ref<Game> game;
    /// The active regions, in hierarchy order.
    std::vector<Ref<CityRegion>> cityRegions;
    Ref<Character> createdCharacter;

    void Init(Game& owner);
    void RebuildNavmesh();

    /// The level of every region, inactive ones included. A template can be asked too.
    std::vector<Level*> RegionLevels() const;
    bool IsAllRegionsCompleted() const;
    // Each is null when there is none.
    CityRegion* InitialRegion() const;
    CityRegion* SelectedRegion() const;

    void LoadProgress();
    void UpdateRegionsAvailability();
    void UpdateRuinedAndRestoredEnvironmentImmediately();
    void UpdateProgressBars();
    /// Fogs the first unfinished region on the chain of first neighbours from the initial one. The
    /// chain ends without a fog at a region that has no neighbours or that it has reached before.
    void UpdateFogs();

    /// Null changes nothing, and so does a search below that finds no region.
    void SelectRegion(CityRegion* region);
    void SelectRegion(const Level& level);
    void SelectInitialRegion() { SelectRegion(InitialRegion()); }
    void SelectFirstAvailableRegion();

    void SendWalkerTo(const CityRegion& region) const;

private:
    CityRegion* FindRegion(auto matches) const;
    CityRegion* FindFoggedRegion() const;
};

}  // namespace rebloom
