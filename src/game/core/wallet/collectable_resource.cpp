/*
 * Holds the amount of one resource and writes it to the preferences when the kind is global. Add
 * and Remove go through Set, which keeps the floor of 0 and does the saving, and then raise their
 * event and sound. A separate stored flag remembers that the amount was once above 0.
 */
#include "game/core/wallet/collectable_resource.h"

#include "engine/render/picture.h"
#include "engine/store/preferences.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {
namespace {

std::string AmountKey(int id) {
    return fmt::format("global_collectable_resource_{}", id);
}

std::string WasGreaterThanZeroKey(int id) {
    return fmt::format("CollectableResource_{}_WasGreaterThanZero", id);
}

}  // namespace

REGISTER_ASSET(CollectableResource);

void CollectableResource::Init(Game& root) {
    game = root;
    wasGreaterThanZero = game->Store().HasKey(WasGreaterThanZeroKey(id));
}

void CollectableResource::Add(int amount) {
    // Summed in 64 bits, since 2147483647 + 1 would overflow an int before it could be limited.
    Set(Saturate(int64_t{value} + amount));
    if (value > 0 && !wasGreaterThanZero) {
        wasGreaterThanZero = true;
        game->Store().SetInt(WasGreaterThanZeroKey(id), 1);
        game->Store().Flush();
    }
    onAdd.Invoke();
    if (playSoundOnAdd) {
        game->gameAudio->resourceTick->Play();
    }
}

void CollectableResource::Remove(int amount) {
    // Removing 5 from 3 gives -2, which Set turns into 0.
    Set(Saturate(int64_t{value} - amount));
    onRemove.Invoke();
    if (playSoundOnRemove) {
        game->gameAudio->resourceTick->Play();
    }
}

void CollectableResource::Set(int amount) {
    value = std::max(amount, 0);
    // A per-level amount waits until its level is saved.
    if (saveType == SaveType::Global) {
        SaveAsGlobal();
    }
}

void CollectableResource::SaveAsGlobal() const {
    game->Store().SetInt(AmountKey(id), value);
    game->Store().Flush();
}

void CollectableResource::LoadAsGlobal() {
    // Assigns directly, because Set would write the amount straight back to the store.
    value = std::max(game->Store().GetInt(AmountKey(id)), 0);
}

void CollectableResource::SetSaveData(const SaveData& record) {
    if (record.id == id) {
        Set(record.value);
    }
}

}  // namespace rebloom
