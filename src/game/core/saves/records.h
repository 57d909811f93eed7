#pragma once

#include "engine/data/fields.h"

/// What the store holds about one level. The field names are the stored keys, in this order.
namespace rebloom {

class Game;
class Location;

/// So much of the resource with that id.
struct ResourceAmount {
    int id = 0;
    int value = 0;

    FIELDS(id, value)

    bool operator==(const ResourceAmount&) const = default;
};

struct WalletSaveData {
    std::vector<ResourceAmount> collectableResources;

    FIELDS(collectableResources)
};

struct InvestedResourcesSaveData {
    std::vector<ResourceAmount> list;

    FIELDS(list)

    int GetSum() const;
    /// Compensation can leave one amount below 0, but never the sum.
    void Prepare(Problems&);
};

struct RuinsSaveData {
    int id = 0;
    /// 1 for each piece that is cleared; empty once there is a plot.
    std::vector<int> pieces;
    int isBuildingCellBuilded = 0;
    /// 1 from the start of construction.
    int isBuildingBuilded = 0;
    InvestedResourcesSaveData buildingInvestedResources;

    FIELDS(id, pieces, isBuildingCellBuilded, isBuildingBuilded, buildingInvestedResources)
};

struct ResidentSaveData {
    bool wasReleased = false;
    bool wasInhabited = false;
    bool wasHired = false;

    FIELDS(wasReleased, wasInhabited, wasHired)
};

/// A completed level keeps neither list.
struct LocationSaveData {
    bool isCompleted = false;
    std::vector<RuinsSaveData> ruins;
    /// In hierarchy order, inactive residents included.
    std::vector<ResidentSaveData> residents;

    FIELDS(isCompleted, ruins, residents)

    /// The first record with that id, or that of untouched ruins.
    RuinsSaveData FindRuinsSaveData(int id) const;
    /// The level's progress, 0..1, without loading it.
    float CalculateProgress(const Location& locationPrefab, Game& game) const;
};

/// A tree that is not as its level has it.
struct TreeHealth {
    int index = 0;  // among the trees that are saved
    int health = 0;
    int wasReplacedByAliveTree = 0;

    bool operator==(const TreeHealth&) const = default;
};

/// "index-health-replaced" for each tree, joined by commas.
std::string ToTreesText(std::span<const TreeHealth> trees);
/// A missing field reads as -1 and an unreadable one as 0. A felled tree reads as replaced.
std::vector<TreeHealth> FromTreesText(std::string_view text);

}  // namespace rebloom
