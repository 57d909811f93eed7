/*
 * Tracks the bought level of one upgrade and adds the worn skin's bonus on request, without
 * storing or saving the sum. DoUpgrade raises the level, then saves, reports and announces it; an
 * advertisement reaches the same path through OnRewarded.
 */
#include "game/core/upgrades/upgrade.h"

#include "game/core/game.h"
#include "game/core/saves/saves.h"
#include "game/core/skins.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {

REGISTER_COMPONENT(Upgrade);

void Upgrade::Init(Game& root) {
    LogInfo("{}.Init()", upgrade->upgradeName);
    game = root;
    for (int index = 0; index <= LastLevelIndex(); ++index) {
        upgrade->levels.list[index]->Init(root, index);
    }
}

const UpgradeLevel& Upgrade::LevelAt(int index) const {
    // Needs at least one level: an empty list would make the upper bound -1, which std::clamp does
    // not allow.
    return *upgrade->levels.list[std::clamp(index, 0, LastLevelIndex())];
}

int Upgrade::IncreaseLevelIndexWithSkinUpgrade() const {
    const assets::ShopSkin* skin = game->skins->selectedSkin;
    if (!skin) {
        return 0;
    }
    int bonus = 0;
    for (const auto& increase : skin->increaseUpgradeLevels) {
        if (increase.upgrade && increase.upgrade->upgradeId == upgrade->upgradeId) {
            bonus += increase.increaseLevel;
        }
    }
    return bonus;
}

int Upgrade::CurrentLevelIndexWithSkinUpgrade() const {
    // With last index 4, a bought index of 3 and a bonus of 2 give 4.
    return std::min(currentLevelIndex + IncreaseLevelIndexWithSkinUpgrade(), LastLevelIndex());
}

int Upgrade::GetCount(int coins) const {
    int count = 0;
    for (int index = currentLevelIndex + 1; index <= LastLevelIndex(); ++index) {
        // With 100 coins and prices 50, 80 and 40, it pays 50, skips 80, pays 40 and counts 2.
        if (const int price = LevelAt(index).Price(); price <= coins) {
            coins -= price;
            ++count;
        }
    }
    return count;
}

void Upgrade::DoUpgrade() {
    if (IsMaxLevel()) {
        return;
    }
    ++currentLevelIndex;
    game->saves->SaveUpgrade(*this);
    // Analytics counts levels from 1, so the first rise, to index 1, is sent as 2.
    game->metrica->upgrade(upgrade->upgradeNameForMetrica, currentLevelIndex + 1);
    game->gameAudio->onUpgrade->Play();
    onUpgrade.Invoke();
}

void Upgrade::OnRewarded(bool skipped) {
    // Removed even after a skip, or the next advertisement would raise this upgrade too.
    game->advertising->onRewarded.Remove(this);
    if (!skipped) {
        DoUpgrade();
    }
}

}  // namespace rebloom
