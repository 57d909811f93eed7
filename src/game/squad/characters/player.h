#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// Marks the character that the joystick steers.
class Player : public CharacterAbility {
public:
    void Init(Character& owner);
};

/// Marks the walker on the city map, whose speed no upgrade changes.
class MapCharacter : public CharacterAbility {
public:
    void Init(Character& owner);
};

}  // namespace rebloom
