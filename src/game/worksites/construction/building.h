#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"
#include "game/core/saves/records.h"
#include "game/worksites/invested_resources.h"

namespace rebloom {

class BuildingCell;
class BuildingExchanger;
class BuildingHeadquarter;
class BuildingPart;
class Game;
class Ruins;
class World;

/// Marks an object that makes its building solid.
class BuildingCollider : public Component {};

/// What goes up on a plot. It is finished when what was invested reaches its ruins' price.
class Building : public Component {
public:
    std::vector<Ref<Transform>> borderPoints;
    Ref<BuildingExchanger> buildingExchanger;
    Ref<BuildingHeadquarter> buildingHeadquarter;
    std::vector<Ref<Transform>> constructingEffectsPoints;
    std::vector<Ref<Transform>> residentsPath;
    bool hasNavmeshFriendlyCollider = false;  // once finished, it can be walked over

    FIELDS(borderPoints, buildingExchanger, buildingHeadquarter, constructingEffectsPoints,
           residentsPath, hasNavmeshFriendlyCollider)

    Ref<BuildingCell> buildingCell;
    std::vector<Ref<BuildingPart>> parts;
    InvestedResources investedResources;
    int charactersNearby = 0;             // the builders who count in this frame
    bool isConstructingRightNow = false;  // they are there, and the wallet has what it needs
    Entity entityId;
    Entity scaffoldEntityId;

    void Init(BuildingCell& plot);
    /// Its own, the scaffold's and that of its reward burst.
    void RemoveEntity();
    Ruins& GetRuins() const;
    Game& GetGame() const;

    /// Raises the scaffold and starts taking payments.
    void StartConstructing();
    /// The price is paid: clears the site, pays the reward and tells whom it concerns.
    void Complete();

    std::vector<ResourceAmount> GetSaveData() const;
    /// In place of `StartConstructing`: stands there as paid as the record has it.
    void SetSaveData(const std::vector<ResourceAmount>& invested);

    bool IsConstructed() const;
    /// The paid share of the price, in 0..1.
    float CompletionProcent() const;
    /// The share of the whole price that the wallet could pay now, in 0..1.
    float AvailableResourcesInProcent() const;
    bool IsServiceBuilding() const { return buildingExchanger || buildingHeadquarter; }
    Vec3 GetClosestPointOnBorders(Vec3 position) const;

    /// Shows the parts that are paid for.
    void UpdateVisual();
    void PlayConstructingEffects() const;

private:
    World& GetWorld() const;
    int PriceSum() const;
    void ReplaceMaterials();
    void SetIsConstructed();
    void DisableColliders();
    void StartConstructingFinishedAnimation();
    /// A service building keeps it, for when it is off the screen.
    void RetireIndicator() const;
    void StartRewardBurst();

    Entity rewardEntityId;
};

}  // namespace rebloom
