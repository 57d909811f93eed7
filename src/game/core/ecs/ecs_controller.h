#pragma once

#include <optional>

#include "engine/base/type_index.h"
#include "game/core/ecs/game_system.h"

namespace rebloom {

/// Owns the game's one ECS world and runs its systems, in the order of system_order.cpp.
class EcsController : public Component {
public:
    World world;

    void Init(Game& game);

    /// A scene system, for its tuning. The first one found stays the answer while it lives: it is
    /// the one that runs.
    template <std::derived_from<SceneSystem> T>
    T& Get() {
        Ref<SceneSystem>& known = KnownSystem(TypeIndex<SceneSystem>::Of<T>());
        if (!known) {
            T* system = Object().FindFirst<T>();
            known = system ? system : &Object().AddComponent<T>();
        }
        return static_cast<T&>(*known);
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

    Ref<SceneSystem>& KnownSystem(size_t typeIndex) {
        if (typeIndex >= knownSystems.size()) {
            knownSystems.resize(typeIndex + 1);
        }
        return knownSystems[typeIndex];
    }

    std::optional<SystemGroup<Game>> updateSystems;
    std::optional<SystemGroup<Game>> lateUpdateSystems;
    std::vector<Ref<SceneSystem>> knownSystems;  // by their type index
};

}  // namespace rebloom
