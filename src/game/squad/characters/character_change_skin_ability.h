#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

class CharacterSkin;

/// Holds a character's model and exchanges it.
class CharacterChangeSkinAbility : public CharacterAbility {
public:
    Ref<Transform> skinParent;
    /// Worn from the start, with tools, by a character that nobody else dresses.
    Template<CharacterSkin> initialSkin;

    FIELDS(skinParent, initialSkin)

    void Init(Character& owner);
    /// Unless immediate, the change waits for the next update, where only the last request counts.
    void SetSkin(Template<CharacterSkin> skinPrefab, bool createAxeAndHammer, bool setImmediately);
    CharacterSkin* CurrentSkin() const { return currentSkin.Get(); }

    void Check(Problems& problems) const override;

private:
    struct Dirty {
        Template<CharacterSkin> skinPrefab;
        bool createAxeAndHammer = false;
    };

    void Update() override;
    void UpdateSkin();

    Ref<CharacterSkin> currentSkin;
    std::optional<Dirty> isDirty;
};

}  // namespace rebloom
