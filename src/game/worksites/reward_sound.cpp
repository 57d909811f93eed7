/*
 * Chooses the jingle by comparing ids with the wallet's own entries, so another object with the
 * same id sounds the same, and at most one jingle starts per call.
 */
#include "game/worksites/reward_sound.h"

#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {

void PlayRewardSound(const Game& game, const CollectableResource& resource) {
    const CollectableResources& wallet = *game.collectableResources;
    if (resource.id == wallet.money->id) {
        game.gameAudio->reward_money->Play();
    } else if (resource.id == wallet.gems->id) {
        game.gameAudio->reward_gems->Play();
    } else if (resource.id == wallet.skipits->id) {
        game.gameAudio->reward_skipits->Play();
    }
}

}  // namespace rebloom
