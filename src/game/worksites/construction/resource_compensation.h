#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom {
class CollectableResource;
class Ruins;
struct CollectableResourcesPrice;
}  // namespace rebloom

namespace rebloom::systems {

/// Rubble never grows back. Once the open part of a level has none left to earn, whatever its
/// buildings still lack of it is asked for in another resource.
class ExhaustedRuinsResourceCompensation final : public SceneSystem {
public:
    CollectableResource* ruinsCollectableResource = nullptr;
    CollectableResource* compensateCollectableResource = nullptr;
    float checkInterval = 1.0f;

    FIELDS(ruinsCollectableResource, compensateCollectableResource, checkInterval)

    /// A price that asks for rubble needs a line for the other resource too, if only of 0.
    bool CanCompensate(const CollectableResourcesPrice& price) const;

private:
    void Run(World& world, Game& game) override;
    bool IsExhausted(World& world) const;
    void Compensate(Ruins& ruins) const;

    float timer = 0.0f;
};

}  // namespace rebloom::systems
