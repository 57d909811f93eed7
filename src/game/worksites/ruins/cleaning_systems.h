#pragma once

#include <span>
#include <utility>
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

private:
    void Run(World& world, Game& game) override;
    /// The pieces of the ruins that can be cleaned now. Cleaners mostly share their nearest ruins,
    /// so the last ruins asked about keep theirs until the end of the frame.
    std::span<const Target> TargetsOf(const Ruins& ruins);

    /// This frame's ruins and where they stand, gathered once for all the cleaners.
    std::vector<std::pair<Ruins*, Vec3>> sites;
    const Ruins* surveyed = nullptr;
    std::vector<Target> targets;  // of `surveyed`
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
