/*
 * Defines the records that tie an entity to its character and abilities. Each holds just a
 * reference, so the state stays in the component and forward declarations are enough here.
 */
#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class Character;
class CharacterBuilderAbility;
class CharacterCleaningRuinsAbility;
class CharacterPathfindingAbility;
class CharacterWoodminerAbility;
class MapCharacter;
class Player;

namespace components {

struct Character {
    // The qualifier is needed: inside this namespace the plain name means the record itself.
    Ref<rebloom::Character> value;
};

struct Player {
    Ref<rebloom::Player> value;
};

struct MapCharacter {
    Ref<rebloom::MapCharacter> value;
};

struct CharacterCleaningRuinsAbility {
    Ref<rebloom::CharacterCleaningRuinsAbility> value;
};

struct CharacterWoodminerAbility {
    Ref<rebloom::CharacterWoodminerAbility> value;
};

struct CharacterBuilderAbility {
    Ref<rebloom::CharacterBuilderAbility> value;
};

struct CharacterPathfindingAbility {
    Ref<rebloom::CharacterPathfindingAbility> value;
};

}  // namespace components
}  // namespace rebloom
