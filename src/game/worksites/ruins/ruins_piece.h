#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class ParticleSystem;
class Ruins;
class RuinsInitialEffect;
class RuinsPieceFallingAbility;

/// One thing to throw off a heap. It is resting, then claimed, taken, cleared, and at last hidden.
class RuinsPiece : public Component {
public:
    float detectionRadius = 0.5f;  // of its footprint

    FIELDS(detectionRadius)

    Ref<Ruins> ruins;
    int id = 0;  // its index among the ruins' pieces
    Ref<RuinsPieceFallingAbility> fallingAbility;
    bool excludeFromDetection = false;  // claimed by a swing, or blown away
    bool isTaken = false;               // it has left its place
    bool isCleared = false;             // it has landed
    bool isExploded = false;
    Vec3 explosionPosition{0.0f};
    std::vector<Ref<RuinsInitialEffect>> ruinsInitialEffects;
    Entity entityId;
    Entity animationEntityId;  // of its bounce or its flight

    void Init(Ruins& owner, int index);
    void RemoveEntities();

    /// Unclaimed, and settled with nothing left under it.
    bool IsTarget() const;
    /// Makes it a target again after a swing that never threw it.
    void Release() { excludeFromDetection = false; }
    /// Puts it away as if it had been cleaned long ago.
    void ClearImmediate();
    void GetRewardForCleaning() const;

    void PlayRuinsInitialEffect();
    void StopRuinsInitialEffect();
};

/// Lets a piece rest on others, and sink as they are taken.
class RuinsPieceFallingAbility : public Component {
public:
    Ref<RuinsPiece> ruinsPiece;
    std::vector<Ref<RuinsPiece>> lowerPieces;
    int activeLowerPieces = 0;  // of those, the ones still in place
    bool isFallen = false;      // it is as low as they let it be
    Vec3 startPosition{0.0f};

    void Init(RuinsPiece& piece);

private:
    bool RestsOn(const RuinsPiece& other) const;
};

/// Dust that rises from a heap until the piece nearest to it is cleared.
class RuinsInitialEffect : public Component {
public:
    Ref<ParticleSystem> effect;

    FIELDS(effect)

    void Init(const Ruins& ruins);
};

}  // namespace rebloom
