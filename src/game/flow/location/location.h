#pragma once

#include "engine/scene/component.h"
#include "game/core/camera_settings.h"
#include "game/core/saves/records.h"
#include "game/flow/location/player_markers.h"

namespace rebloom {

class Billboard;
class BuildingHeadquarter;
class Character;
class Game;
class LocationBorders;
class LocationQuadrants;
class LocationRealtimeRestoring;
class LocationRuinedObject;
class LocationSegment;
class NavMeshSurface;
class ParticleArea;
class Resident;
class ResidentGroup;
class Ruins;
class TextureArea;
class Tree;
class TutorialArrowGroup;

/// The root of a level.
class Location : public Component {
public:
    using SaveData = LocationSaveData;

    CameraSettings cameraSettings;
    Ref<Transform> ground;
    // A level can do without each of these.
    Ref<NavMeshSurface> navMeshSurface;
    Ref<LocationRealtimeRestoring> realtimeRestoring;
    Ref<LocationBorders> locationBorders;

    FIELDS(cameraSettings, ground, navMeshSurface, realtimeRestoring, locationBorders)

    Ref<Game> game;
    // What `Init` finds under the level, in hierarchy order.
    Ref<LocationQuadrants> quadrants;
    std::vector<Ref<LocationSegment>> locationSegments;
    std::vector<Ref<Ruins>> ruins;
    std::vector<Ref<Character>> characters;
    /// Grows when a dead tree is replaced: walk it by index wherever that can happen.
    std::vector<Ref<Tree>> trees;
    std::vector<Ref<Billboard>> billboards;
    std::vector<Ref<TutorialArrowGroup>> tutorialArrowGroups;
    std::vector<Ref<LocationRuinedObject>> ruinedObjects;
    std::vector<Ref<ResidentGroup>> residentGroups;
    std::vector<Ref<PlayerSpawnPosition>> playerSpawnPositions;
    std::vector<Ref<PlayerReSpawnPosition>> playerReSpawnPositions;
    std::vector<Ref<TextureArea>> textureAreas;
    std::vector<Ref<ParticleArea>> particleAreas;
    bool isInitialized = false;

    void Init(Game& game);
    /// Deletes every entity of the level, and what it keeps outside its own branch.
    void DeInit();

    SaveData GetSaveData() const;
    /// Brings a level that has just been initialised as far as the record has it.
    void SetSaveData(const SaveData& record);
    /// The trees that are damaged or replaced.
    std::vector<TreeHealth> GetTreesHealth() const;
    static SaveData GetSaveDataAsCompleted() { return {.isCompleted = true}; }

    /// The mean over the ruins, each half cleaning and half building; 1 without any.
    float CalculateProgress() const;
    /// -1 when there are no such ruins.
    int IndexOfRuins(int ruinsId) const;
    bool CheckIfAllResidentsWasRescued() const;

    void RebuildNavmesh();
    /// The old mesh stays in use until the new one is ready.
    void RebuildNavmeshAsync();

    /// The first segment that holds the point, locked or not; or null.
    LocationSegment* FindSegmentAt(Vec3 point) const;
    /// The first segment whose unlock animation is playing, or null.
    LocationSegment* FindHidingSegment() const;
    bool IsLocationSegmentHideAnimationPlaying() const { return FindHidingSegment() != nullptr; }
    /// Opens and restores at once whatever the player's experience has reached.
    void HideReachedLocationSegments();
    void RestoreRuinedObjectsImmediate();

    bool HasUpgraderBuilding() const { return GetHeadquarterRuins() != nullptr; }
    Ruins* GetHeadquarterRuins() const;
    /// Null until it is finished.
    BuildingHeadquarter* GetBuildedHeadQuarter() const;

    /// The marker of that experience level, else the nearest below it, else the lowest. Null, with
    /// an error, only in a level without markers.
    PlayerSpawnPosition* GetPlayerSpawnPosition(int experienceLevelIndex) const;
    PlayerReSpawnPosition* GetPlayerReSpawnPosition(int experienceLevelIndex) const;

    /// An index into `ruins` whose building has a path for residents, or -1.
    int FindFirstBuildingForSettlement() const;
    /// The next such index, going round.
    int FindNextBuildingForSettlement(int currentIndex) const;

private:
    template <class T>
    void CollectAndInit(std::vector<Ref<T>>& list, auto& owner);
    void RestorePrefabs();
    void InitTrees();
    void InitTutorialArrowsGroups();
    void SetTreesHealth(const std::vector<TreeHealth>& saved);
    void SetRuinsSaveData(const SaveData& record);
    void SetResidentsSaveData(const SaveData& record);
    Routine rebuildNavmeshAsync();

    /// In the order of the record: all that the level began with, inactive ones too.
    std::vector<Ref<Resident>> residents;
};

}  // namespace rebloom
