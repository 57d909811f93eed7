#pragma once

#include "engine/scene/component.h"
#include "game/core/saves/records.h"

namespace rebloom {

class Level;
class Upgrade;

/// Writes and reads the state of levels and the city counter. Where no level is named, it is the
/// current one. A record that can't be read counts as none, and is kept under its key + ".damaged".
class Saves : public Component {
public:
    /// Upgrade levels belong to the whole game, not to each level.
    bool globalUpgrades = false;

    FIELDS(globalUpgrades)

    /// The city counter as it was last read or written.
    int cachedCity = 0;

    void Init(Game& game);

    /// The number of cities completed; it never wraps.
    int City();
    void SetCity(int city);

    /// The upgrades, record, wallet and trees of the level in play.
    void SaveLevel();
    /// Deletes all four.
    void ClearLevel(const Level& level);

    void SaveUpgrade(const Upgrade& upgrade);
    void LoadUpgrade(Upgrade& upgrade);
    /// A global upgrade level stays.
    void ClearUpgrade(const Upgrade& upgrade, const Level& level);
    void SaveUpgrades();
    void LoadUpgrades();
    void ClearUpgrades(const Level& level);

    void SaveLevelProgress();
    void SaveLevelProgressAsCompleted();
    LocationSaveData GetLevelProgress(const Level& level);
    void ClearLevelProgress(const Level& level);

    void SaveLevelResources();
    /// Per-level resources that the record lacks become 0; global ones are not touched.
    void LoadLevelResources(const Level& level);
    void ClearLevelResources(const Level& level);

    void SaveTrees();
    std::vector<TreeHealth> GetTrees();
    void ClearTrees(const Level& level);

private:
    const Level& CurrentLevel() const;
    std::string UpgradeKey(const Upgrade& upgrade) const;
    void Write(const std::string& key, std::string_view text);
    void Delete(const std::string& key);

    Ref<Game> game;
};

}  // namespace rebloom
