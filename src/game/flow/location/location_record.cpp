/*
 * Carries a level's state to and from its saved form. Ruins are matched by id, residents by their
 * place in the list, and trees by their index among those that are saved. Trees travel apart from
 * the level's record: `InitTrees` restores them during `Init`, while `SetSaveData` runs on a level
 * that is already initialised and restores its ruins before its residents.
 */
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/squad/residents/resident.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {
namespace {

/// A tree's place in this list is its index in the saved text. The list is a copy, since replacing
/// a tree adds to the level's own.
std::vector<Ref<Tree>> SavedTrees(std::vector<Ref<Tree>> trees) {
    // Excluded trees take up no index: if the second of three trees is excluded, the third is
    // saved as 1. Changing the flag on a tree therefore shifts the indices of those after it.
    std::erase_if(trees, [](const Ref<Tree>& tree) { return tree->excludeFromSave; });
    return trees;
}

void SetHealth(Tree& tree, const TreeHealth& saved) {
    // A saved health of zero or less means full health, and one above the maximum is cut down to
    // it: with a maximum of 5, 0 and 9 both give 5, and 3 stays 3. A living successor is given the
    // same corrected value.
    tree.currentHealth = saved.health > 0 ? std::min(saved.health, tree.maxHealth) : tree.maxHealth;
    if (saved.wasReplacedByAliveTree == 1) {
        tree.ReplaceByAliveTree(tree.currentHealth);
    }
    tree.UpdateVisual();
}

}  // namespace

Location::SaveData Location::GetSaveData() const {
    SaveData record;
    for (const Ref<Ruins>& site : ruins) {
        record.ruins.push_back(site->GetSaveData());
    }
    for (const Ref<Resident>& resident : residents) {
        record.residents.push_back(resident->GetSaveData());
    }
    return record;
}

void Location::SetSaveData(const SaveData& record) {
    SetRuinsSaveData(record);
    // The mesh from `Init` was built before the ruins were restored, so it is renewed before the
    // residents return.
    RebuildNavmesh();
    // Where the residents come back depends on the experience that the ruins are worth.
    game->experience->UpdateCurrentPointsAndLevel();
    SetResidentsSaveData(record);
}

void Location::SetRuinsSaveData(const SaveData& record) {
    for (const Ref<Ruins>& site : ruins) {
        if (record.isCompleted) {
            site->SetSaveData(site->GetSaveDataAsCompleted());
            continue;
        }
        // Ruins without an entry stay as `Init` left them, and entries whose id no longer exists
        // are ignored.
        for (const RuinsSaveData& saved : record.ruins) {
            if (saved.id == site->id) {
                site->SetSaveData(saved);
            }
        }
    }
}

void Location::SetResidentsSaveData(const SaveData& record) {
    if (record.isCompleted) {
        for (const Ref<Resident>& resident : residents) {
            resident->SettleImmediate();
        }
        return;
    }
    const PlayerMarker* spawn = GetPlayerSpawnPosition(game->experience->currentLevelIndex);
    // Without a marker, the level's own position serves instead.
    const Vec3 spawnPosition = spawn ? spawn->Position() : Position();
    int nextPlace = 0;
    // If the level and the record differ in length, only the places they share are restored;
    // further residents keep their initial state.
    for (size_t i = 0; i < std::min(residents.size(), record.residents.size()); ++i) {
        residents[i]->SetSaveData(record.residents[i], spawnPosition, nextPlace);
    }
}

std::vector<TreeHealth> Location::GetTreesHealth() const {
    std::vector<TreeHealth> saved;
    for (int index = 0; const Ref<Tree>& tree : SavedTrees(trees)) {
        if (tree->currentHealth < tree->maxHealth || tree->wasReplacedByAliveTree) {
            saved.push_back({index, tree->currentHealth, tree->wasReplacedByAliveTree});
        }
        // The index counts untouched trees too, though they are not saved: if only the third tree
        // is damaged, the single entry has index 2.
        ++index;
    }
    return saved;
}

void Location::SetTreesHealth(const std::vector<TreeHealth>& saved) {
    for (int index = 0; const Ref<Tree>& tree : SavedTrees(trees)) {
        // The index moves on for every tree, found or not, in step with `GetTreesHealth`. A tree
        // without an entry is left as it is.
        const auto entry = std::ranges::find(saved, index++, &TreeHealth::index);
        if (entry != saved.end()) {
            SetHealth(*tree, *entry);
        }
    }
}

}  // namespace rebloom
