#pragma once

#include "game/core/ecs/game_system.h"
#include "game/worksites/scenery/area_probe.h"

namespace rebloom {
class TextureAreaLightingParameters;
}

namespace rebloom::systems {

/// Colours the sun by the ground that the player stands on, and darkens it while they are dead.
class LightingControl : public SceneSystem {
public:
    Color defaultColor;
    float colorSpeed = 0.1f;  // of each channel, per second

    FIELDS(defaultColor, colorSpeed)

private:
    struct TextureAreaWeight {
        const TextureAreaLightingParameters* lightingParameters;
        float weight = 0.0f;
    };

    void Init(World& world, Game& game) override;
    void Run(World& world, Game& game) override;

    void WeighAreasUnderPlayer(const Game& game);
    void AddWeight(const TextureAreaLightingParameters* lightingParameters, float weight);
    Color TargetColor() const;

    AreaProbe probe;
    /// Later entries win.
    std::vector<TextureAreaWeight> weights;
    Color currentColor;
};

}  // namespace rebloom::systems
