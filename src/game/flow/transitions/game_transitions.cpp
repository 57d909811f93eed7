/*
 * Runs one switch at a time and holds the flag that keeps others out. Begin wraps a routine in
 * `run`, which raises the flag, awaits the whole switch, lowers the flag and then looks for a win
 * that was missed meanwhile. The voice, theme and metrics routines leave the flag alone, so they
 * can run beside a switch.
 */
#include "game/flow/transitions/game_transitions.h"

#include "engine/scene/calls.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/win/win.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {

REGISTER_COMPONENT(GameTransitions);
REGISTER_OPERATION(GameTransitions, DevToNextCity);
REGISTER_OPERATION(GameTransitions, PlayStartVoice);

void GameTransitions::Init(Game& owner) {
    LogInfo("GameTransitions.Init()");
    game = owner;
}

void GameTransitions::Begin(Routine transition) {
    // A refused transition is dropped, not queued, and the caller is not told.
    if (!isSwitching) {
        StartRoutine(run(std::move(transition)));
    }
}

Routine GameTransitions::run(Routine transition) {
    isSwitching = true;
    co_await transition;
    // Lowered before the check below, or a win found there would be refused.
    isSwitching = false;

    // The last building may have been finished while no win could begin.
    if (const Ref<Location> location = game->locations->loadedLocation;
        location && !location->ruins.empty()) {
        game->win->Check();
    }
}

RoutineHandle GameTransitions::TechnicalMetricaEvent(std::string step_name, int first_start) {
    return StartRoutine(technicalMetricaEvent(std::move(step_name), first_start));
}

// The name is taken by value: it is read two frames later, when the caller's string may be gone.
Routine GameTransitions::technicalMetricaEvent(std::string step_name, int first_start) {
    co_await Frames(2);
    game->metrica->technical(step_name, first_start);
    co_await Frames(2);
}

Routine GameTransitions::playStartVoice() {
    co_await Seconds(1.0f);
    game->gameAudio->startVoice->Play();
}

Routine GameTransitions::silenceMainTheme() {
    co_await Seconds(2.1f);
    game->gameAudio->QuietenTheme();
}

}  // namespace rebloom
