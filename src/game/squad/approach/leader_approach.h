#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom {

class Character;

struct CameUpParameters {
    /// The leader sets off when the work is at most this far away.
    float autoCameUpDistance = 0.0f;
    float stopDistance = 0.0f;

    FIELDS(autoCameUpDistance, stopDistance)
};

namespace systems {

/// Walks the leader to the nearest work in reach when the player lets go, and asks for an outline
/// on that work and on the nearest of all.
class CharacterAutoCameUp final : public SceneSystem {
public:
    CameUpParameters autoCameUpToTreeParameters;
    CameUpParameters autoCameUpToBuildingParameters;  // also for plots
    CameUpParameters autoCameUpToRuinsPieceParameters;
    CameUpParameters autoCameUpToFreeCharacterParameters;
    CameUpParameters autoCameUpToFreeCharacterGroupParameters;

    FIELDS(autoCameUpToTreeParameters, autoCameUpToBuildingParameters,
           autoCameUpToRuinsPieceParameters, autoCameUpToFreeCharacterParameters,
           autoCameUpToFreeCharacterGroupParameters)

private:
    class Survey;

    void Run(World& world, Game& game) override;
    Survey SurveyWork(const Character& leader, Game& game) const;
    void OfferTree(Survey& survey, const Character& leader, bool mayWalk) const;
    void OfferSites(Survey& survey, const Character& leader, bool mayWalk) const;
    void OfferRuinsPiece(Survey& survey, const Character& leader) const;
    void OfferRecruits(Survey& survey, const Character& leader, bool mayWalk) const;
};

}  // namespace systems

}  // namespace rebloom
