#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "game/core/ecs/game_system.h"

namespace rebloom {
class Ruins;
class RuinsPiece;
}  // namespace rebloom

/// The characters' side of cleaning: finding a piece, and the swing that throws it.
namespace rebloom::systems {

class ResetRuinsFlags final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Finds each cleaner the nearest piece to be had of the nearest ruins.
class NearestRuinsDetection final : public GameSystem {
public:
    struct Target {
        RuinsPiece* piece;
        Vec3 position;
    };
    /// Ruins of this frame and where they stand. Their pieces to be had are gathered when a
    /// cleaner first needs them, and kept for the others.
    struct Site {
        Ruins* ruins;
        Vec3 position;
        bool isSurveyed = false;
        size_t firstTarget = 0;  // in `targets`
        size_t targetCount = 0;
    };

private:
    void Run(World& world, Game& game) override;
    std::span<const Target> TargetsOf(Site& site);

    std::vector<Site> sites;
    std::vector<Target> targets;
};

/// Lets a cleaner within reach of a piece claim it and start a swing.
class CharacterStartCleaningRuins final : public SceneSystem {
public:
    float activationDistance = 1.0f;

    FIELDS(activationDistance)

private:
    void Run(World& world, Game& game) override;
};

/// Plays the swing, and throws the piece at its moment.
class CharacterCleaningRuinsAnimation final : public SceneSystem {
public:
    Curve layerWeightCurve;

    FIELDS(layerWeightCurve)

private:
    void Run(World& world, Game& game) override;
};

/// Keeps a swinging character facing where its piece lay.
class CharacterPreventRotatingDuringCleaningAnimation final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
