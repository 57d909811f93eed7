#pragma once

#include "game/perks/units_perk.h"

namespace rebloom {

/// Gold workers pop up around the player, work with the squad, and shrink away.
class WorkersPerk final : public UnitsPerk {
public:
    static constexpr int unitsToAdd = 5;

    Template<Character> workerPrefab;

    FIELDS_AFTER(UnitsPerk, workerPrefab)

    WorkersPerk();

    void OnLevelStarted();
    /// For each swing at a piece of those ruins.
    void OnRuinsCleaningStart(int ruinsId);

private:
    void OnInit() override;
    bool IsAwaitingIntroduction() const override;
    bool AreTriggersHeld() const override;
    void OnApplied() override { StartCreatingUnits(unitsToAdd); }
    Character& CreateUnit() override;
    void SendAway(Character& unit) override;

    void OnLocalizationChanged();

    bool isTriggeredByCleaningRuins = false;
};

}  // namespace rebloom
