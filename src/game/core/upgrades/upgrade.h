#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/upgrades/upgrade_assets.h"

namespace rebloom {

/// How far the player has raised one upgrade. Buying goes by the bought level; every effect in play
/// goes by the level with the skin's bonus.
class Upgrade : public Component {
public:
    assets::Upgrade* upgrade = nullptr;

    FIELDS(upgrade)

    int currentLevelIndex = 0;
    Event<> onUpgrade;

    void Init(Game& game);

    int LastLevelIndex() const { return static_cast<int>(upgrade->levels.list.size()) - 1; }
    bool IsMaxLevel() const { return currentLevelIndex >= LastLevelIndex(); }
    /// An index beyond either end gives the level at that end.
    const UpgradeLevel& LevelAt(int index) const;
    const UpgradeLevel& CurrentLevel() const { return LevelAt(currentLevelIndex); }
    const UpgradeLevel& NextLevel() const { return LevelAt(currentLevelIndex + 1); }
    const UpgradeLevel& MaxLevel() const { return LevelAt(LastLevelIndex()); }

    int IncreaseLevelIndexWithSkinUpgrade() const;
    int CurrentLevelIndexWithSkinUpgrade() const;
    const UpgradeLevel& CurrentLevelWithSkinUpgrade() const {
        return LevelAt(CurrentLevelIndexWithSkinUpgrade());
    }

    bool CanBuy(int coins) const { return !IsMaxLevel() && coins >= NextLevel().Price(); }
    /// How many further levels the coins would buy, passing over those that are too dear.
    int GetCount(int coins) const;

    /// Raises the level by one, unless it is the last. The caller takes the payment.
    void DoUpgrade();
    /// Listens once to the outcome of an advertisement that pays for a level.
    void OnRewarded(bool skipped);

private:
    Ref<Game> game;
};

}  // namespace rebloom
