/*
 * Moves the game's state into the preferences and back, under keys built from level ids and
 * upgrade names. Init must come first, as it sets the game that the other methods reach the store
 * through. Saving works on the current level and, for progress and trees, on the loaded location;
 * clearing takes the level as an argument. Progress and resources are stored as JSON, trees as
 * compact text and upgrades as plain numbers.
 */
#include "game/core/saves/saves.h"

#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/locations.h"

namespace rebloom {
namespace {

constexpr std::string_view cityKey = "city";

// Existing saves are found only under these exact forms. Level 3 uses level_3, resources_3,
// 3_trees and, for each upgrade, 3_upgrade_ with its name.
std::string ProgressKey(const Level& level) {
    return fmt::format("level_{}", level.id);
}

std::string ResourcesKey(const Level& level) {
    return fmt::format("resources_{}", level.id);
}

std::string TreesKey(const Level& level) {
    return fmt::format("{}_trees", level.id);
}

// The name is part of the key, so renaming an upgrade loses the progress stored for it.
std::string PerLevelKey(const Upgrade& upgrade, const Level& level) {
    return fmt::format("{}_upgrade_{}", level.id, upgrade.upgrade->upgradeName);
}

// Gives a default record both when nothing is stored and when the text can't be read, so callers
// can't tell the two apart.
template <class Record>
Record ReadRecord(Preferences& store, const std::string& key) {
    const std::string text = store.GetString(key);
    if (text.empty()) {
        return {};
    }
    if (std::optional<Record> record = FromJsonText<Record>(text)) {
        return *record;
    }
    LogWarning("The saved \"{0}\" can't be read; it is set aside as \"{0}.damaged\"", key);
    // The copy is written before the key is deleted, so the text isn't lost. A later damaged text
    // under the same key replaces this copy.
    store.SetString(key + ".damaged", text);
    store.DeleteKey(key);
    store.Flush();
    return {};
}

}  // namespace

REGISTER_COMPONENT(Saves);

void Saves::Init(Game& root) {
    LogInfo("Saves.Init()");
    game = root;
    // Called for its side effect, which is to fill cachedCity.
    City();
}

int Saves::City() {
    return cachedCity = game->Store().GetInt(cityKey);
}

void Saves::SetCity(int city) {
    cachedCity = city;
    game->Store().SetInt(cityKey, city);
    game->Store().Flush();
}

// Needs a current level and a loaded location. SaveUpgrades doesn't flush by itself; the writes
// that follow it do.
void Saves::SaveLevel() {
    SaveUpgrades();
    SaveLevelProgress();
    SaveLevelResources();
    SaveTrees();
}

void Saves::ClearLevel(const Level& level) {
    ClearUpgrades(level);
    ClearLevelProgress(level);
    ClearLevelResources(level);
    ClearTrees(level);
}

// Doesn't flush, so whoever calls this alone must see to it that the store is flushed later.
void Saves::SaveUpgrade(const Upgrade& upgrade) {
    game->Store().SetInt(UpgradeKey(upgrade), upgrade.currentLevelIndex);
}

void Saves::LoadUpgrade(Upgrade& upgrade) {
    const int stored = game->Store().GetInt(UpgradeKey(upgrade));
    // The stored index may not fit the upgrade's present levels: where the last index is 4, a
    // stored 7 becomes 4, and a negative one becomes 0.
    upgrade.currentLevelIndex = std::clamp(stored, 0, upgrade.LastLevelIndex());
}

void Saves::ClearUpgrade(const Upgrade& upgrade, const Level& level) {
    // Uses the level's own key even when upgrades are global, so clearing a level leaves global
    // upgrades alone.
    Delete(PerLevelKey(upgrade, level));
}

void Saves::SaveUpgrades() {
    for (const Ref<Upgrade>& upgrade : game->upgrades->All()) {
        SaveUpgrade(*upgrade);
    }
}

void Saves::LoadUpgrades() {
    for (const Ref<Upgrade>& upgrade : game->upgrades->All()) {
        LoadUpgrade(*upgrade);
    }
}

void Saves::ClearUpgrades(const Level& level) {
    for (const Ref<Upgrade>& upgrade : game->upgrades->All()) {
        ClearUpgrade(*upgrade, level);
    }
}

void Saves::SaveLevelProgress() {
    Write(ProgressKey(CurrentLevel()), ToJsonText(game->locations->loadedLocation->GetSaveData()));
}

// Needs only a current level and no loaded location. It replaces the whole record, ruins and
// residents included.
void Saves::SaveLevelProgressAsCompleted() {
    Write(ProgressKey(CurrentLevel()), ToJsonText(Location::GetSaveDataAsCompleted()));
}

// Works for any level, current or not. Reading can change the store, because a damaged record is
// moved aside.
LocationSaveData Saves::GetLevelProgress(const Level& level) {
    return ReadRecord<LocationSaveData>(game->Store(), ProgressKey(level));
}

void Saves::ClearLevelProgress(const Level& level) {
    Delete(ProgressKey(level));
}

void Saves::SaveLevelResources() {
    Write(ResourcesKey(CurrentLevel()), ToJsonText(game->collectableResources->GetSaveData()));
}

void Saves::LoadLevelResources(const Level& level) {
    CollectableResources& wallet = *game->collectableResources;
    // Set to 0 first, so that a resource the record doesn't list can't keep its amount from the
    // level before.
    wallet.SetValueToPerLevelResources(0);
    wallet.SetSaveData(ReadRecord<WalletSaveData>(game->Store(), ResourcesKey(level)),
                       SaveType::PerLevel);
}

void Saves::ClearLevelResources(const Level& level) {
    Delete(ResourcesKey(level));
}

void Saves::SaveTrees() {
    Write(TreesKey(CurrentLevel()), ToTreesText(game->locations->loadedLocation->GetTreesHealth()));
}

// Unlike the JSON records, damaged text isn't set aside here; FromTreesText makes what it can of
// each field.
std::vector<TreeHealth> Saves::GetTrees() {
    return FromTreesText(game->Store().GetString(TreesKey(CurrentLevel())));
}

void Saves::ClearTrees(const Level& level) {
    Delete(TreesKey(level));
}

// The current level must be set, as it is dereferenced without a test.
const Level& Saves::CurrentLevel() const {
    return *game->levels->current;
}

std::string Saves::UpgradeKey(const Upgrade& upgrade) const {
    // Global keys don't touch the current level, so global upgrades can be saved and loaded before
    // one is chosen.
    return globalUpgrades ? "global_upgrade_" + upgrade.upgrade->upgradeName
                          : PerLevelKey(upgrade, CurrentLevel());
}

// Flushes on each call, so one SaveLevel flushes three times: for progress, resources and trees.
void Saves::Write(const std::string& key, std::string_view text) {
    game->Store().SetString(key, text);
    game->Store().Flush();
}

void Saves::Delete(const std::string& key) {
    game->Store().DeleteKey(key);
    game->Store().Flush();
}

}  // namespace rebloom
