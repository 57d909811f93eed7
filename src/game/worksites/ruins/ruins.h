#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"
#include "game/core/saves/records.h"
#include "game/core/wallet/prices.h"
#include "game/ui/widgets/replace_materials.h"

namespace rebloom {

class Building;
class BuildingCell;
class BuildingProgressBar;
class BuildingResourcesCounter;
class Game;
class Location;
class LocationSegment;
class OffScreenIndicator;
class Resident;
class RuinsAlertArrow;
class RuinsPiece;
class RuinsProgressBar;

/// A building site: first a heap of pieces, then a plot, then the building on that plot.
class Ruins : public Component {
public:
    using SaveData = RuinsSaveData;

    int id = 0;  // its key in the level's record
    Template<BuildingCell> buildingCellPrefab;
    Template<Building> buildingPrefab;
    std::vector<ReplaceMaterial> replaceMaterials;          // applied to the building
    CollectableResourcesReward collectableResourcesReward;  // for each piece
    CollectableResourcesPrice buildingPrice;
    int buildingReward = 0;  // money
    int buildingRewardGems = 0;
    std::string buildingRewardKey;
    std::string buildingRewardGemsKey;
    std::string buildingRewardSkipitsKey;
    std::string buildingRewardExperienceKey;
    std::vector<Ref<Resident>> residents;  // trapped under the heap
    int buildingResidentsAmount = 0;       // who move into the building
    std::string buildingResidentsAmountKey;
    Ref<Transform> model;
    Ref<SceneObject> buildingCellContainer;
    Ref<SceneObject> buildingContainer;
    Ref<Transform> floor;
    Ref<BuildingResourcesCounter> buildingResourcesCounter;
    Ref<Transform> offScreenIndicatorPosition;
    std::vector<Ref<Transform>> borderPoints;
    bool drawZone = false;  // drawings only: a sphere round the site, wider by the radius below
    float drawZoneAdditionalRadius = 0.0f;

    FIELDS(id, buildingCellPrefab, buildingPrefab, replaceMaterials, collectableResourcesReward,
           buildingPrice, buildingReward, buildingRewardGems, buildingRewardKey,
           buildingRewardGemsKey, buildingRewardSkipitsKey, buildingRewardExperienceKey, residents,
           buildingResidentsAmount, buildingResidentsAmountKey, model, buildingCellContainer,
           buildingContainer, floor, buildingResourcesCounter, offScreenIndicatorPosition,
           borderPoints, drawZone, drawZoneAdditionalRadius)

    Ref<Location> location;
    Ref<LocationSegment> locationSegment;  // empty outside every segment
    int buildingRewardSkipits = 0;
    int buildingRewardExperience = 0;
    std::vector<Ref<RuinsPiece>> pieces;
    Vec3 floorStartPosition{0.0f};
    Ref<BuildingCell> createdBuildingCell;
    Ref<OffScreenIndicator> offScreenIndicator;
    Ref<BuildingProgressBar> buildingProgressBar;
    Ref<RuinsProgressBar> ruinsProgressBar;
    bool touchedByCharacter = false;
    bool isCleaningByPlayerRightNow = false;  // a swing or a bounce ran in this frame
    int charactersInAlertRadius = 0;
    Entity entityId;

    /// Once, when the level loads, before any record is applied.
    void Init(Location& owner);
    /// Deletes every entity of the site, down to its pieces in the air, and destroys its bars.
    void Unload();
    Game& GetGame() const { return *game; }

    SaveData GetSaveData() const;
    SaveData GetSaveDataAsCompleted() const;
    /// Brings the site as far as the record has it, without animations or rewards; never back.
    void SetSaveData(const SaveData& record);

    int ClearedPiecesCount() const;
    bool IsAllPiecesCleared() const;
    int RuinsRewardPerPiece() const;
    /// Null until construction starts.
    Building* GetBuilding() const;
    bool IsBuildingFinished() const;
    bool IsHeadquarter() const;
    bool IsExchanger() const;
    /// Exchangers and headquarters stay of use once they are built.
    bool IsServiceBuilding() const { return IsHeadquarter() || IsExchanger(); }

    // Each in 0..1.
    float CleaningProgress() const;
    float BuildingProgress() const;
    float GetProgress() const { return (CleaningProgress() + BuildingProgress()) / 2.0f; }

    /// The last piece has landed: pops up the plot and frees the residents.
    void FinishCleaning();
    void ReleaseResidents();
    void ReleaseAndTeleportResidents(Vec3 teleportPosition, bool teleportToSquadFormationPoint);
    void PlayInitialEffects();

    Vec3 GetClosestPointOnBorders(Vec3 position) const;
    void EnableAlertArrows(bool enable);
    bool CheckIfCharacterInAlertArea(Vec3 position) const;

    void Check(Problems& problems) const override;

private:
    void Update() override;

    void ReadSettings();
    void InitPieces();
    void CreateBars();
    /// Null without a plot template, or when the plot is there already.
    BuildingCell* PlaceBuildingCell();

    Ref<Game> game;
    std::vector<Ref<RuinsAlertArrow>> alertArrows;
};

}  // namespace rebloom
