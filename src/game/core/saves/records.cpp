/*
 * Works out what saved records amount to: sums of resources, a level's progress, and trees as text
 * and back. Progress compares a record with the level's prefab, which supplies the number of
 * pieces and the prices.
 */
#include "game/core/saves/records.h"

#include "engine/base/text.h"
#include "game/core/extensions.h"
#include "game/flow/location/location.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"

namespace rebloom {
namespace {

float CleaningShare(const RuinsSaveData& record, const Ruins& prefab) {
    // Once there is a plot the list of pieces is empty, so the flag has to answer before they are
    // counted.
    if (record.isBuildingCellBuilded == 1) {
        return 1.0f;
    }
    const size_t total = prefab.Object().FindAll<RuinsPiece>(Search::IncludeInactive).size();
    // The record and the prefab may differ in length. Pieces beyond the prefab's are ignored and
    // unrecorded ones count as not cleared, so the share can't pass 1.
    const auto known = std::span(record.pieces).first(std::min(total, record.pieces.size()));
    return Fraction(std::ranges::count(known, 1), total);
}

float BuildingShare(const RuinsSaveData& record, const Ruins& prefab, const Game& game) {
    if (record.isBuildingCellBuilded != 1 || record.isBuildingBuilded != 1) {
        return 0.0f;
    }
    // Init works on a copy, which leaves the prefab's own price as it was.
    CollectableResourcesPrice price = prefab.buildingPrice;
    price.Init(game);
    return Fraction(record.buildingInvestedResources.GetSum(), price.GetSum());
}

}  // namespace

int InvestedResourcesSaveData::GetSum() const {
    // Added up in 64 bits, because several large amounts can exceed an int before the result is
    // brought back into its range.
    int64_t sum = 0;
    for (const ResourceAmount& amount : list) {
        sum += amount.value;
    }
    return Saturate(sum);
}

void InvestedResourcesSaveData::Prepare(Problems&) {
    // Single negative amounts stay while the sum holds: 5 and -2 are kept, but 2 and -5 become 2
    // and 0.
    if (GetSum() < 0) {
        for (ResourceAmount& amount : list) {
            amount.value = std::max(amount.value, 0);
        }
    }
}

RuinsSaveData LocationSaveData::FindRuinsSaveData(int id) const {
    const auto record = std::ranges::find(ruins, id, &RuinsSaveData::id);
    return record != ruins.end() ? *record : RuinsSaveData{.id = id};
}

float LocationSaveData::CalculateProgress(const Location& locationPrefab, Game& game) const {
    if (isCompleted || ruins.empty()) {
        return isCompleted ? 1.0f : 0.0f;
    }
    const auto prefabs = locationPrefab.Object().FindAll<Ruins>(Search::IncludeInactive);
    float sum = 0.0f;
    for (const Ruins* prefab : prefabs) {
        const RuinsSaveData record = FindRuinsSaveData(prefab->id);
        // Clearing and building weigh half each, and all ruins weigh the same. With one of two
        // finished and the other half cleared, the progress is (1 + 0.25) / 2 = 0.625.
        sum += (CleaningShare(record, *prefab) + BuildingShare(record, *prefab, game)) / 2.0f;
    }
    return Fraction(sum, prefabs.size());
}

std::string ToTreesText(std::span<const TreeHealth> trees) {
    std::string text;
    for (const TreeHealth& tree : trees) {
        // A negative health would bring in a second minus sign, which FromTreesText would take for
        // a separator.
        text += fmt::format("{}{}-{}-{}", text.empty() ? "" : ",", tree.index,
                            std::max(tree.health, 0), tree.wasReplacedByAliveTree);
    }
    return text;
}

std::vector<TreeHealth> FromTreesText(std::string_view text) {
    std::vector<TreeHealth> trees;
    // The counterpart of ToTreesText, which gives empty text for no trees.
    if (text.empty()) {
        return trees;
    }
    for (std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> fields = Split(entry, '-');
        const auto field = [&](size_t i) {
            return i < fields.size() ? ParseInt(fields[i]).value_or(0) : -1;
        };
        const int health = field(1);
        // "3-0-0" reads as index 3, health 0, replaced 1. A lone "3" gets health -1 and so also
        // counts as replaced, while "3-5" keeps health 5 with replaced -1.
        trees.push_back({field(0), health, health > 0 ? field(2) : 1});
    }
    return trees;
}

}  // namespace rebloom
