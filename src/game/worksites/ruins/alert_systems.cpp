/*
 * Decides for each ruins whether its alert arrows show, from its cleaning state and the number of
 * squad members near it.
 */
#include "game/worksites/ruins/alert_systems.h"

#include "game/squad/characters/character.h"
#include "game/squad/characters/character_components.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"

namespace rebloom::systems {
namespace {

int CountSquadAt(const Ruins& ruins, World& world) {
    int count = 0;
    for (auto [entity, record] : world.Filter<components::Character>()) {
        const Character& character = *record.value;
        // The squad is the player and whoever has a leader; other characters don't keep the arrows
        // away.
        if ((character.player || character.Leader()) &&
            ruins.CheckIfCharacterInAlertArea(character.Position())) {
            ++count;
        }
    }
    return count;
}

}  // namespace

void RuinsAlertArrows::Run(World& world, Game&) {
    for (auto [entity, site] : world.Filter<components::Ruins>()) {
        Ruins& ruins = *site.value;
        const bool isHalfDone = ruins.touchedByCharacter && !ruins.IsAllPiecesCleared();
        ruins.charactersInAlertRadius = isHalfDone ? CountSquadAt(ruins, world) : 0;
        // A count of 0 also stands for ruins untouched or done, so isHalfDone is tested again.
        ruins.EnableAlertArrows(isHalfDone && ruins.charactersInAlertRadius == 0);
    }
}

}  // namespace rebloom::systems
