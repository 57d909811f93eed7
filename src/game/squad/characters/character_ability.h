#pragma once

#include "engine/ecs/world.h"
#include "game/squad/characters/character.h"

namespace rebloom {

/// An optional part of a character, on the character's own object.
class CharacterAbility : public Component {
public:
    Ref<Character> character;

protected:
    Game& GetGame() const { return character->GetGame(); }
    World& GetWorld() const { return character->GetWorld(); }

    /// Ties the ability to its character, whose entity gets the record that points back here.
    template <class Record>
    void Register(Character& owner, Record record) {
        character = owner;
        GetWorld().Add(owner.entityId, record);
    }

    /// Takes a record off the character's entity; false when it had none.
    template <class Record>
    bool Unregister() {
        const bool wasRegistered = GetWorld().Has<Record>(character->entityId);
        GetWorld().Remove<Record>(character->entityId);
        return wasRegistered;
    }
};

/// An ability whose work the player can break off by steering away.
class WorkAbility : public CharacterAbility {
public:
    bool interruptAbility = false;
};

}  // namespace rebloom
