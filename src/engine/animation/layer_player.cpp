/*
 * Moves one layer through its states and adds their motion to a pose. A step advances the current
 * playhead, collects the events between the last heard time and the new one, and then either runs
 * down a fade or takes the first transition that is due. Taking one copies the current playhead to
 * the leaving one, so that both go on while the fade lasts. Blending changes nothing here: it
 * reads the two playheads and the fade that the last step left.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/animator_controller.h"
#include "engine/base/random.h"

namespace rebloom {

namespace {

/// An endless loop is wound back by whole runs from here, before its time loses precision.
constexpr float windBackTime = 64.0f;

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController& controller, const AnimatorLayer& layer,
                         Random& looks)
    : controller(&controller), layer(&layer), looks(&looks) {
    // If the start state is not found, `current.state` stays null and `Advance` does nothing until
    // a state is entered or sought.
    if (const AnimatorState* start = layer.FindState(layer.start)) {
        Enter(*start);
    }
}

void LayerPlayer::Enter(const AnimatorState& state) {
    current = {&state, state.startsAnywhere ? looks->Value() : 0.0f};
    // Hearing begins at the starting phase, so a random start does not report the events before
    // it.
    eventsHeardUntil = current.time;
    fadeLeft = 0.0f;
    isHeld = false;
}

void LayerPlayer::Seek(const AnimatorState& state, float time) {
    // Within the same state the heard time is kept, so the next step's window still opens where
    // the last one closed. Another state's events are heard from `time` on.
    if (&state != current.state) {
        eventsHeardUntil = time;
    }
    current = {&state, time};
    fadeLeft = 0.0f;
    isHeld = true;
}

void LayerPlayer::PlayOn(float seconds, std::span<float> parameters,
                         std::vector<const AnimationEvent*>& events) {
    // The hold lasts one step: the sought time is used unmoved once, and the step after that
    // advances it again.
    if (!std::exchange(isHeld, false)) {
        current.time += seconds * current.state->PaceFor(parameters);
    }
    // A hidden layer's events are dropped, not saved up, because `eventsHeardUntil` moves on below
    // either way.
    if (IsShowing()) {
        CollectEvents(parameters, events);
    }
    if (current.time > windBackTime) {
        // 64.25 becomes 1.25. The whole run that is kept leaves the time at 1 or more, so `atEnd`
        // transitions still count the state as finished. This must follow `CollectEvents`, whose
        // window would otherwise end before it began.
        current.time = 1.0f + Repeat(current.time, 1.0f);
    }
    eventsHeardUntil = current.time;

    // No transition is looked for during a fade, nor in the step that ends it.
    if (fadeLeft > 0.0f) {
        leaving.time += seconds * leaving.state->PaceFor(parameters);
        fadeLeft -= seconds;
        return;
    }
    // The first due transition in the layer's order wins, so that order is their priority.
    const auto due = std::ranges::find_if(
        layer->transitions, [&](const auto& transition) { return IsDue(transition, parameters); });
    if (due != layer->transitions.end()) {
        Take(*due, parameters);
    }
}

void LayerPlayer::CollectEvents(std::span<const float> parameters,
                                std::vector<const AnimationEvent*>& events) const {
    const auto [first, second, share] = current.state->MixFor(parameters);
    // One motion of the pair reports events, so blended clips do not both sound their footsteps;
    // at a share of exactly 0.5 it is the second.
    const AnimationClip& strongest = *(share < 0.5f ? first : second).clip;
    for (const AnimationEvent& event : strongest.events) {
        if (strongest.Passes(event, eventsHeardUntil, current.time)) {
            events.push_back(&event);
        }
    }
}

bool LayerPlayer::IsDue(const AnimatorTransition& transition,
                        std::span<const float> parameters) const {
    // Without sources a transition leads from any state except its own destination, which it would
    // otherwise restart again and again. A listed source may be the destination itself.
    const bool leadsFromHere = transition.sources.empty()
                                   ? transition.destination != current.state
                                   : std::ranges::count(transition.sources, current.state) > 0;
    const auto holds = [&](const AnimatorTransition::Condition& condition) {
        const float value = parameters[condition.parameter];
        // Both comparisons are strict, so a value equal to the threshold meets neither kind of
        // condition.
        return condition.wantsAbove ? value > condition.threshold : value < condition.threshold;
    };
    return transition.destination && leadsFromHere && (!transition.atEnd || current.time >= 1.0f) &&
           std::ranges::all_of(transition.conditions, holds);
}

void LayerPlayer::Take(const AnimatorTransition& transition, std::span<float> parameters) {
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        // A trigger is used up by the transition that tested it; triggers it did not test stay
        // set.
        if (controller->Parameters()[condition.parameter].isTrigger) {
            parameters[condition.parameter] = 0.0f;
        }
    }
    // The order matters: `Enter` overwrites `current` and clears the fade, so the copy comes
    // before it and the fade length after.
    leaving = current;
    Enter(*transition.destination);
    fadeLength = fadeLeft = transition.fade;
}

void LayerPlayer::BlendInto(std::span<Vec4> pose, std::span<const Vec4> beneath,
                            std::span<const float> parameters) const {
    const auto addMotion = [&](const Motion& motion, float time, float strength) {
        if (strength <= 0.0f) {
            return;
        }
        const float phase = motion.clip->PhaseAt(time);
        // Each motion swaps its strength's worth of `beneath` for its own value. At weight 1, with
        // 10 beneath, a value of 4 at 0.25 and one of 8 at 0.75 give 10 - 2.5 + 1 - 7.5 + 6 = 7. A
        // property without a channel here keeps what it had.
        for (const auto& [track, property] : motion.channels) {
            // In this order a clip at full strength gives its keys exactly.
            pose[property] =
                pose[property] - beneath[property] * strength + (*track)(phase)*strength;
        }
    };
    const auto addState = [&](const Playhead& playhead, float strength) {
        if (playhead.state && strength > 0.0f) {
            const auto [first, second, share] = playhead.state->MixFor(parameters);
            addMotion(first, playhead.time, strength * (1.0f - share));
            addMotion(second, playhead.time, strength * share);
        }
    };
    // The test also avoids 0 / 0 after a transition with no fade. With 0.1 left of 0.4, the
    // leaving state has a quarter of the weight.
    const float leavingShare = fadeLeft > 0.0f ? fadeLeft / fadeLength : 0.0f;
    addState(leaving, weight * leavingShare);
    addState(current, weight * (1.0f - leavingShare));
}

}  // namespace rebloom
