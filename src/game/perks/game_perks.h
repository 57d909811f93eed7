#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/core/level.h"

namespace rebloom {

class BuildingSpeedPerk;
class DogPerk;
class DynamitePerk;
class Perk;
class SpeedPerk;
class WorkersPerk;

/// Owns the five perks, which the level flow switches on and off together.
class GamePerks : public Component {
public:
    using PerkTriggeringType = rebloom::PerkTriggeringType;

    // A perk's id is also its advertisement's placement and its name in analytics.
    static constexpr std::string_view DYNAMITE_PERK_PLACEMENT = "01_perk_dynamite";
    static constexpr std::string_view SPEED_PERK_PLACEMENT = "02_perk_speed";
    static constexpr std::string_view WORKERS_PERK_PLACEMENT = "03_perk_gold_workers";
    static constexpr std::string_view DOG_PERK_PLACEMENT = "04_perk_dog";
    static constexpr std::string_view BUILDING_SPEED_PERK_PLACEMENT = "05_perk_build";

    Ref<DynamitePerk> dynamitePerk;
    Ref<SpeedPerk> speedPerk;
    Ref<WorkersPerk> workersPerk;
    Ref<DogPerk> dogPerk;
    Ref<BuildingSpeedPerk> buildingSpeedPerk;
    /// So many seconds without work make a lull.
    float dogAndSpeedPerkProhibitTime = 2.0f;

    FIELDS(dynamitePerk, speedPerk, workersPerk, dogPerk, buildingSpeedPerk,
           dogAndSpeedPerkProhibitTime)

    Ref<Game> game;

    void Init(Game& root);
    std::array<Perk*, 5> All() const;

    void Allow();
    /// Arms the events that introduce dynamite and gold workers.
    void OnLevelStarted();
    void Deactivate();
    void DeactivateAndDisallow();

    /// Gold workers or dogs are still arriving or leaving, and need their level.
    bool GameExitPrevent() const;
    /// Nobody has chopped, cleaned or built for a while.
    bool IsLull() const { return dogAndSpeedPerkProhibitTimer > dogAndSpeedPerkProhibitTime; }

    /// For each hit of an axe.
    void CheckChanceByEventForDynamite();
    /// For each piece thrown off a heap.
    void CheckChanceByEventForWorkers();

private:
    void Update() override;

    float dogAndSpeedPerkProhibitTimer = 0.0f;
};

}  // namespace rebloom
