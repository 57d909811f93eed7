#include "game/worksites/ruins/ruins_piece.h"

#include "engine/ecs/world.h"
#include "engine/particles/particle_system.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/game.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"

namespace rebloom {

REGISTER_COMPONENT(RuinsPiece);
REGISTER_COMPONENT(RuinsPieceFallingAbility);
REGISTER_COMPONENT(RuinsInitialEffect);

void RuinsPiece::Init(Ruins& owner, int index) {
    ruins = owner;
    id = index;
    World& world = owner.GetGame().GetWorld();
    entityId = world.Create(components::RuinsPiece{this}, components::SceneObject{Object()});

    fallingAbility = GetComponent<RuinsPieceFallingAbility>();
    if (fallingAbility) {
        fallingAbility->Init(*this);
        world.Add(entityId, components::RuinsPieceFallingAbility{fallingAbility});
    }
}

void RuinsPiece::RemoveEntities() {
    World& world = ruins->GetGame().GetWorld();
    world.Delete(entityId);
    world.Delete(animationEntityId);
}

bool RuinsPiece::IsTarget() const {
    const bool isSettled =
        !fallingAbility || (fallingAbility->activeLowerPieces == 0 && fallingAbility->isFallen);
    return !excludeFromDetection && isSettled;
}

void RuinsPiece::ClearImmediate() {
    excludeFromDetection = isTaken = isCleared = true;
    StopRuinsInitialEffect();
    Object().SetActive(false);
}

void RuinsPiece::GetRewardForCleaning() const {
    ruins->collectableResourcesReward.GetReward();
}

void RuinsPiece::PlayRuinsInitialEffect() {
    for (const Ref<RuinsInitialEffect>& dust : ruinsInitialEffects) {
        dust->effect->Play();
    }
}

void RuinsPiece::StopRuinsInitialEffect() {
    for (const Ref<RuinsInitialEffect>& dust : ruinsInitialEffects) {
        dust->effect->Stop();
    }
}

void RuinsPieceFallingAbility::Init(RuinsPiece& piece) {
    ruinsPiece = piece;
    startPosition = Position();
    for (const Ref<RuinsPiece>& other : piece.ruins->pieces) {
        if (other != &piece && RestsOn(*other)) {
            lowerPieces.push_back(other);
        }
    }
}

bool RuinsPieceFallingAbility::RestsOn(const RuinsPiece& other) const {
    // Two stacked pieces at one height would each wait for the other for ever.
    const float height = other.Position().y;
    const bool isBelow = other.GetComponent<RuinsPieceFallingAbility>() ? height < startPosition.y
                                                                        : height <= startPosition.y;
    const float reach = ruinsPiece->detectionRadius + other.detectionRadius;
    return isBelow && FlatDistance(startPosition, other.Position()) < reach;
}

void RuinsInitialEffect::Init(const Ruins& ruins) {
    if (!effect || ruins.pieces.empty()) {
        return;
    }
    const Ref<RuinsPiece> nearest = std::ranges::min(ruins.pieces, {}, [&](const auto& piece) {
        return DistanceSquared(piece->Position(), Position());
    });
    nearest->ruinsInitialEffects.push_back(this);
}

}  // namespace rebloom
