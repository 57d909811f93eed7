// How a site is written into its level's record, and brought back from it.

#include "game/core/wallet/collectable_resource.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"

namespace rebloom {

Ruins::SaveData Ruins::GetSaveData() const {
    SaveData record;
    record.id = id;
    if (createdBuildingCell) {
        record.isBuildingCellBuilded = 1;
    } else {
        for (const Ref<RuinsPiece>& piece : pieces) {
            record.pieces.push_back(piece->isCleared ? 1 : 0);
        }
    }
    if (const Building* building = GetBuilding()) {
        record.isBuildingBuilded = 1;
        record.buildingInvestedResources.list = building->GetSaveData();
    }
    return record;
}

Ruins::SaveData Ruins::GetSaveDataAsCompleted() const {
    SaveData record;
    record.id = id;
    record.isBuildingCellBuilded = 1;
    record.isBuildingBuilded = 1;
    for (const auto& line : buildingPrice.prices) {
        record.buildingInvestedResources.list.push_back({line.collectableResource->id, line.price});
    }
    return record;
}

void Ruins::SetSaveData(const SaveData& record) {
    if (record.id != id) {
        return;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool isListed = i < record.pieces.size() && record.pieces[i] == 1;
        if (isListed || record.isBuildingCellBuilded == 1) {
            pieces[i]->ClearImmediate();
        }
    }
    if (!IsAllPiecesCleared()) {
        return;
    }
    // Also when the record lists every piece but no plot: nobody could ever place that one.
    if (BuildingCell* plot = PlaceBuildingCell()) {
        plot->AppearImmediate();
    }
    if (record.isBuildingBuilded == 1 && createdBuildingCell && buildingPrefab) {
        Building& building = GetBuilding() ? *GetBuilding() : createdBuildingCell->CreateBuilding();
        building.SetSaveData(record.buildingInvestedResources.list);
    }
}

}  // namespace rebloom
