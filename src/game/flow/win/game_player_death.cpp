/*
 * Keeps the player's death as one flag, which Win reads to refuse a win, and eases a lighting
 * value after it. Repeated calls for a death or a return that has already been handled do nothing.
 */
#include "game/flow/win/game_player_death.h"

#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/location/player_markers.h"
#include "game/flow/win/win.h"
#include "game/perks/game_perks.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/ui/menus/player_death_view.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(GamePlayerDeath);

void GamePlayerDeath::OnPlayerDead() {
    if (isPlayerDead) {
        return;
    }
    isPlayerDead = true;
    game->ui->playerDeathView->Show();
    game->perks->Deactivate();
}

void GamePlayerDeath::OnPlayerRestore() {
    if (!isPlayerDead) {
        return;
    }
    // Has to come before the win check at the end, since InitiateWin returns false while
    // isPlayerDead is set.
    Clear();

    Character& player = *game->characters->loadedPlayer;
    const Location& location = *game->locations->loadedLocation;
    // Without a marker for this level the player stays where they fell. The followers are moved
    // second, so that they gather at the player's new place.
    if (const auto* marker =
            location.GetPlayerReSpawnPosition(game->experience->currentLevelIndex)) {
        player.Teleport(marker->Position());
    }
    player.leaderAbility->TeleportFollowersToSquadFormationPoints();

    game->win->Check();  // the squad may have finished the last building meanwhile
}

void GamePlayerDeath::Clear() {
    isPlayerDead = false;
    game->ui->playerDeathView->Hide();
}

void GamePlayerDeath::Update() {
    // At a speed of 1 a full change takes one second. A return halfway, at 0.5, eases back from
    // 0.5 without a jump.
    lightingInfluence = MoveTowards(lightingInfluence, isPlayerDead ? 1.0f : 0.0f,
                                    lightingChangeSpeed * GetTime().delta);
}

}  // namespace rebloom
