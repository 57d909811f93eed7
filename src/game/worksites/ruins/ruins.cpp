#include "game/worksites/ruins/ruins.h"

#include "engine/ecs/world.h"
#include "engine/render/material.h"
#include "game/core/csv_config.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/outline_geometry.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/location.h"
#include "game/flow/segments/location_segment.h"
#include "game/services/analytics/game_metrica.h"
#include "game/squad/residents/resident.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_progress_bar.h"
#include "game/worksites/construction/building_resources_counter.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins_alert_arrow.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/ruins/ruins_progress_bar.h"

namespace rebloom {

REGISTER_COMPONENT(Ruins);

void Ruins::Init(Location& owner) {
    location = owner;
    game = owner.game;
    locationSegment = owner.FindSegmentAt(Position());
    floorStartPosition = floor->Position();
    entityId = game->GetWorld().Create(components::Ruins{this});
    ReadSettings();

    alertArrows = Object().Collect<RuinsAlertArrow>();
    EnableAlertArrows(false);
    InitPieces();
    for (const Ref<Resident>& resident : residents) {
        if (resident) {
            resident->DetermineRuinsPiecesAbove(*this);
        }
    }
    buildingResourcesCounter->Init(*this);
    CreateBars();
    if (pieces.empty()) {  // no last piece will ever land to place its plot
        SetSaveData({.id = id, .isBuildingCellBuilded = 1});
    }
}

void Ruins::ReadSettings() {
    collectableResourcesReward.Init(*game);
    buildingPrice.Init(*game);

    const CSVConfig& table = *game->csvConfig;
    buildingReward = table.GetInt(buildingRewardKey, buildingReward);
    buildingRewardGems = table.GetInt(buildingRewardGemsKey, buildingRewardGems);
    buildingRewardSkipits = table.GetInt(buildingRewardSkipitsKey, 0);
    buildingRewardExperience = table.GetInt(buildingRewardExperienceKey, 1);
    buildingResidentsAmount = table.GetInt(buildingResidentsAmountKey, buildingResidentsAmount);
}

void Ruins::InitPieces() {
    pieces = Object().Collect<RuinsPiece>();
    for (int i = 0; i < std::ssize(pieces); ++i) {
        pieces[i]->Init(*this, i);
    }
    for (RuinsInitialEffect* effect : Object().FindAll<RuinsInitialEffect>()) {
        effect->Init(*this);
    }
}

void Ruins::CreateBars() {
    const auto createBar = [this](const auto& view) {
        auto& bar = GetScene().Instantiate(view->barPrefab, view->barsParent.Get());
        bar.Init(*this);
        bar.Object().SetActive(false);
        return &bar;
    };
    buildingProgressBar = createBar(game->ui->buildingProgressBarsView);
    ruinsProgressBar = createBar(game->ui->ruinsProgressBarsView);
}

void Ruins::Unload() {
    game->GetWorld().Delete(entityId);
    for (const Ref<RuinsPiece>& piece : pieces) {
        piece->RemoveEntities();
    }
    if (createdBuildingCell) {
        createdBuildingCell->RemoveEntity();
    }
    if (Building* building = GetBuilding()) {
        building->RemoveEntity();
    }
    buildingProgressBar->Object().Destroy();
    ruinsProgressBar->Object().Destroy();
}

void Ruins::Update() {
    if (offScreenIndicator) {
        constexpr float besidePrice = 132.0f;
        const bool makesRoom =
            IsServiceBuilding() && buildingResourcesCounter->Object().IsActiveSelf();
        offScreenIndicator->offsetWhileVisible.x = makesRoom ? besidePrice : 0.0f;
    }
    if (buildingProgressBar && ruinsProgressBar) {
        buildingProgressBar->Object().SetActive(createdBuildingCell && !IsBuildingFinished());
        ruinsProgressBar->Object().SetActive(isCleaningByPlayerRightNow);
    }
}

int Ruins::ClearedPiecesCount() const {
    return static_cast<int>(std::ranges::count_if(pieces, &RuinsPiece::isCleared));
}

bool Ruins::IsAllPiecesCleared() const {
    return std::ranges::all_of(pieces, &RuinsPiece::isCleared);
}

int Ruins::RuinsRewardPerPiece() const {
    for (const auto& line : collectableResourcesReward.rewards) {
        if (game && line.collectableResource == game->collectableResources->ruins) {
            return line.reward;
        }
    }
    return 0;
}

Building* Ruins::GetBuilding() const {
    return createdBuildingCell ? createdBuildingCell->createdBuilding.Get() : nullptr;
}

bool Ruins::IsBuildingFinished() const {
    const Building* building = GetBuilding();
    return building && building->IsConstructed();
}

bool Ruins::IsHeadquarter() const {
    return buildingPrefab && buildingPrefab->buildingHeadquarter;
}

bool Ruins::IsExchanger() const {
    return buildingPrefab && buildingPrefab->buildingExchanger;
}

float Ruins::CleaningProgress() const {
    return Fraction(static_cast<float>(ClearedPiecesCount()), static_cast<float>(pieces.size()));
}

float Ruins::BuildingProgress() const {
    const Building* building = GetBuilding();
    return building ? building->CompletionProcent() : 0.0f;
}

void Ruins::FinishCleaning() {
    if (BuildingCell* plot = PlaceBuildingCell()) {
        plot->Appear();
    }
    ReleaseResidents();
    game->metrica->FinishCleaningRuins(this);
}

BuildingCell* Ruins::PlaceBuildingCell() {
    if (!buildingCellPrefab || createdBuildingCell) {
        return nullptr;
    }
    createdBuildingCell = GetScene().Instantiate(buildingCellPrefab, buildingCellContainer.Get());
    createdBuildingCell->Init(*this);
    return createdBuildingCell.Get();
}

void Ruins::ReleaseResidents() {
    for (const Ref<Resident>& resident : residents) {
        if (resident && resident->CanBeReleased()) {
            resident->Release();
        }
    }
}

void Ruins::ReleaseAndTeleportResidents(Vec3 teleportPosition, bool teleportToSquadFormationPoint) {
    for (const Ref<Resident>& resident : residents) {
        if (!resident || resident->wasInhabited) {
            continue;
        }
        if (resident->CanBeReleased()) {
            resident->Release();
        }
        if (teleportToSquadFormationPoint) {
            resident->TeleportToSquadFormationPoint();
        } else {
            resident->Teleport(teleportPosition);
        }
    }
}

void Ruins::PlayInitialEffects() {
    for (const Ref<RuinsPiece>& piece : pieces) {
        if (!piece->isCleared) {
            piece->PlayRuinsInitialEffect();
        }
    }
}

Vec3 Ruins::GetClosestPointOnBorders(Vec3 position) const {
    return rebloom::GetClosestPointOnBorders(borderPoints, position);
}

void Ruins::EnableAlertArrows(bool enable) {
    SetActive(alertArrows, enable);
}

bool Ruins::CheckIfCharacterInAlertArea(Vec3 position) const {
    return std::ranges::any_of(alertArrows, [&](const Ref<RuinsAlertArrow>& arrow) {
        return FlatDistance(position, arrow->Position()) < arrow->radius;
    });
}

void Ruins::Check(Problems& problems) const {
    problems.Require(
        floor && buildingCellContainer && buildingContainer && buildingResourcesCounter, "floor",
        "ruins need a floor, both containers and a price counter");
    using Price = CollectableResourcesPrice::Price;
    const bool isNamed = std::ranges::all_of(buildingPrice.prices, &Price::collectableResource);
    problems.Require(!isNamed || buildingPrice.CheckForDuplicates() == 0, "buildingPrice",
                     "names a resource twice");
}

}  // namespace rebloom
