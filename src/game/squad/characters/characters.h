#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Axe;
class Character;
class Game;

/// Creates the player for a level, with the selected skin and the dog that a skin may bring.
class Characters : public Component {
public:
    /// Residents also copy their work settings from this template.
    Template<Character> playerPrefab;
    Template<Character> freeWorkerPrefab;
    Template<Character> mapCharacterPrefab;
    Template<Character> unlimitedDogPrefab;
    Template<Axe> woodminerToolPrefab;
    Vec3 woodminerToolScale{1.0f};
    Vec3 woodminerToolScaleForPlayer{1.0f};
    Template<> builderToolPrefab;

    FIELDS(playerPrefab, freeWorkerPrefab, mapCharacterPrefab, unlimitedDogPrefab,
           woodminerToolPrefab, woodminerToolScale, woodminerToolScaleForPlayer, builderToolPrefab)

    Ref<Game> game;
    Ref<Character> loadedPlayer;
    Ref<Character> loadedUnlimitedDog;

    void Init(Game& root);

    /// At the loaded level's spawn marker for the current experience level. Without a selected
    /// skin, the player keeps the resistances of its template.
    void LoadPlayer();
    /// The dog is a child of the level, and goes with that.
    void UnloadPlayer();
    /// The origin while there is no player.
    Vec3 PlayerPosition() const;
    void UpdatePlayerSkin(bool updateImmediately);
    /// Gives the player the dog and the resistances of the selected skin, and takes any others.
    void UpdateSkinPowers();
    /// Does nothing when the dog is there already, or the player is not.
    void CreateUnlimitedDog();
    void RemoveUnlimitedDog();
};

}  // namespace rebloom
