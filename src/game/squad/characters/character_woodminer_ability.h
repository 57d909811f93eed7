#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

class Axe;
class CharacterSkin;
class Tree;

/// Lets a character chop trees.
class CharacterWoodminerAbility : public WorkAbility {
public:
    int damage = 1;  // follows the upgrade
    std::string animatiosStateName = "attack_tree";
    int animationLayer = 4;
    float animationSpeed = 1.0f;
    float animationHitMoment = 0.26f;
    float animationActivationDistance = 1.0f;

    FIELDS(damage, animatiosStateName, animationLayer, animationSpeed, animationHitMoment,
           animationActivationDistance)

    Ref<Axe> axe;
    bool hasNearestTree = false;
    /// These two keep their last values while there is no nearest tree.
    Ref<Tree> nearestTree;
    float distanceToNearestTree = 0.0f;  // the gap between the trunk and the body

    void Init(Character& owner);
    /// Also breaks off the work, and puts the axe away.
    void Deactivate();
    /// Copies the authored settings.
    void CopyTo(CharacterWoodminerAbility& target) const;
    /// Puts a new axe, hidden, into the model's hand.
    void CreateAxe(const CharacterSkin& skin);
    /// Looks for a tree that can be chopped, in the character's grid cell and the eight around it.
    void DetermineNearestTree(bool excludeTreesThatBeingChoppedRightNow);
};

}  // namespace rebloom
