#pragma once

#include <optional>

#include "game/core/ecs/game_system.h"

namespace rebloom {

/// Owns the game's one ECS world and runs its systems, in the order of system_order.cpp.
class EcsController : public Component {
public:
    World world;

    void Init(Game& game);

    /// A scene system, for its tuning.
    template <std::derived_from<SceneSystem> T>
    T& Get() {
        T* system = Object().FindFirst<T>();
        return system ? *system : Object().AddComponent<T>();
    }

    bool IsSomebodyBuildingRightNow();
    /// Whoever is on the way to a ruins piece counts, and so does a piece that still bounces.
    bool IsSomebodyCleaningRuinsRightNow();
    /// Whoever is on the way to a tree counts.
    bool IsSomebodyAttackingTrees();
    bool IsCharacterDead(Entity character);

private:
    void Update() override;
    void LateUpdate() override;

    std::optional<SystemGroup<Game>> updateSystems;
    std::optional<SystemGroup<Game>> lateUpdateSystems;
};

}  // namespace rebloom
