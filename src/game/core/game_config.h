#pragma once

#include "engine/content/asset.h"
#include "engine/render/outline_effect.h"

namespace rebloom {

class ExperienceLevel;

class Vector3Array : public Asset {
public:
    std::vector<Vec3> value;

    FIELDS(value)
};

/// The choices that hold for the whole game. Times are seconds.
class GameConfig : public Asset {
public:
    bool residentsCanCleaningRuins = false;
    bool residentsCanBuild = false;
    bool residentsCanMineWood = false;
    /// The followers' places around the leader; their number is the largest squad.
    Vector3Array* squadFormationPoints = nullptr;
    /// Shows a hand that follows the joystick.
    bool creoFinger = false;
    float increaseTreesScale = 0.1f;
    ExperienceLevel* requiredExperienceLevelForUpgradeButton = nullptr;
    float autoSaveInterval = 4.0f;
    float internetConnectionCheckInterval = 10.0f;
    bool offlinePlay = false;
    bool showNoSkipitsViewAfterRewarded = false;
    bool showNoSkipitsViewAfterUse = false;
    /// None never asks for a rating.
    ExperienceLevel* rateUsLevel = nullptr;
    float rateUsShowDelay = 6.0f;
    Curve goldWorkersAppearingAnimCurve;
    Curve goldWorkersDissappearingAnimCurve;
    OutlineMode outlineMode = OutlineMode::whole;
    Color outlineColor;
    float outlineWidth = 4.0f;

    FIELDS(residentsCanCleaningRuins, residentsCanBuild, residentsCanMineWood, squadFormationPoints,
           creoFinger, increaseTreesScale, requiredExperienceLevelForUpgradeButton,
           autoSaveInterval, internetConnectionCheckInterval, offlinePlay,
           showNoSkipitsViewAfterRewarded, showNoSkipitsViewAfterUse, rateUsLevel, rateUsShowDelay,
           goldWorkersAppearingAnimCurve, goldWorkersDissappearingAnimCurve, outlineMode,
           outlineColor, outlineWidth)

private:
    void Prepare(Problems& problems) override;
};

}  // namespace rebloom
