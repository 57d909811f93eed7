/*
 * Passes a haptic on only when more than timeout has gone by since the last one; a request that
 * comes too early is dropped, not queued, and does not lengthen the wait.
 */
#include "game/ui/effects/vibro.h"

#include "game/core/game.h"
#include "game/core/saves/settings.h"
#include "providers/providers.h"

namespace rebloom {

REGISTER_COMPONENT(Vibro);

void Vibro::Init(Game& owner) {
    LogInfo("Vibro.Init()");
    game = owner;
}

void Vibro::Update() {
    timeSinceLastVibro += GetTime().delta;
}

void Vibro::Play(HapticPreset preset) {
    if (timeSinceLastVibro <= timeout || !game || !game->settings->vibro) {
        return;
    }
    timeSinceLastVibro = 0.0f;
    GetScene().Get<Providers>().haptics->Play(preset);
}

}  // namespace rebloom
