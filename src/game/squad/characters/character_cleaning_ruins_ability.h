#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

class Ruins;
class RuinsPiece;

/// Lets a character throw the pieces of ruins aside.
class CharacterCleaningRuinsAbility : public WorkAbility {
public:
    int cleaningAnimationsLayer = 0;
    float cleaningSpeed = 1.0f;  // swings per second; follows the upgrade

    FIELDS(cleaningAnimationsLayer, cleaningSpeed)

    Ref<Ruins> nearestRuins;
    Ref<RuinsPiece> nearestRuinsPiece;
    float nearestRuinsPieceDistance = 0.0f;
    int cleaningAnimationIndex = 0;

    void Init(Character& owner);
    /// Also breaks off a swing; a piece that was not yet thrown is free for others again.
    void Deactivate();
    /// Copies the authored settings.
    void CopyTo(CharacterCleaningRuinsAbility& target) const;
};

}  // namespace rebloom
