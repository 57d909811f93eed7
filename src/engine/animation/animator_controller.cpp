/*
 * Turns a controller's written names and conditions into the indices and pointers that its states
 * and transitions carry. Parameters are gathered first, then each layer's states are prepared,
 * then its transitions, because each step looks up what came before. Transitions point into the
 * layer's map of states, so no state may be erased once they are prepared. Mistakes are reported
 * as problems, and preparation goes on with the rest.
 */
#include "engine/animation/animator_controller.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/animation/animated_property.h"

namespace rebloom {

REGISTER_ASSET(AnimatorController);

namespace {

struct WrittenCondition {
    // A view into the parsed text, so it must not outlive that.
    std::string_view parameter;
    bool wantsAbove = true;
    // Lies midway between the 0 and 1 of bools and triggers, so a bare "Flag" holds at 1 and
    // "!Flag" at 0.
    float threshold = 0.5f;
};

std::optional<WrittenCondition> ParseCondition(std::string_view text) {
    if (text.starts_with('!')) {
        // Everything after the mark is the name: "!Speed > 2" asks for a parameter called "Speed >
        // 2".
        return WrittenCondition{text.substr(1), false};
    }
    // "Speed > 0.5" splits into "Speed" and " > 0.5". Without a space, find gives npos and the
    // whole text is the name.
    WrittenCondition condition{text.substr(0, text.find(' '))};
    const std::string_view comparison = text.substr(condition.parameter.size());
    if (comparison.empty()) {
        return condition;
    }
    // The spaces are part of the operator, so "Speed>2" is one long name and "Speed >= 2" is
    // refused.
    condition.wantsAbove = comparison.starts_with(" > ");
    if (!condition.wantsAbove && !comparison.starts_with(" < ")) {
        return std::nullopt;
    }
    const std::string_view number = comparison.substr(std::string_view(" > ").size());
    const auto [end, error] = std::from_chars(number.begin(), number.end(), condition.threshold);
    // from_chars stops at the first character it can't use, so the test of `end` is what refuses
    // "2x".
    return error == std::errc{} && end == number.end() ? std::optional(condition) : std::nullopt;
}

const AnimatorState* RequireState(const AnimatorLayer& layer, std::string_view field,
                                  std::string_view name, Problems& problems) {
    const AnimatorState* state = layer.FindState(name);
    problems.Require(state, field, fmt::format("the layer has no state \"{}\"", name));
    return state;
}

}  // namespace

// Compares hashes, so it works only after PrepareLayer has given the states their ids.
const AnimatorState* AnimatorLayer::FindState(AnimationId id) const {
    for (const auto& [stateName, state] : states) {
        if (state.id == id) {
            return &state;
        }
    }
    return nullptr;
}

// The index also fits an Animator's own values, which Bind copies from this list in the same
// order.
std::optional<size_t> AnimatorController::FindParameter(AnimationId id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found == parameters.end() ? std::nullopt
                                     : std::optional<size_t>(found - parameters.begin());
}

void AnimatorController::Prepare(Problems& problems) {
    // Floats, bools and triggers share one list: after two floats the first bool has index 2. A
    // name used twice resolves to the earlier entry.
    for (const auto& [name, value] : floats) {
        parameters.push_back({name, value});
    }
    for (const auto& [name, value] : bools) {
        parameters.push_back({name, static_cast<float>(value)});
    }
    for (const std::string& name : triggers) {
        parameters.push_back({.id = name, .isTrigger = true});
    }
    const Problems::Step field(problems, "layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        const Problems::Step index(problems, i);
        PrepareLayer(layers[i], problems);
    }
}

void AnimatorController::PrepareLayer(AnimatorLayer& layer, Problems& problems) {
    // States that can't be played are erased before the start and the transitions are looked up,
    // so a reference to one is reported as unknown. Erasing yields the next entry, which is why
    // the loop has no step of its own.
    for (auto entry = layer.states.begin(); entry != layer.states.end();) {
        auto& [name, state] = *entry;
        const Problems::Step step(problems, name);
        state.id = name;
        entry = PrepareState(state, layer, problems) ? std::next(entry) : layer.states.erase(entry);
    }
    if (!layer.start.empty()) {
        RequireState(layer, "start", layer.start, problems);
    }
    const Problems::Step step(problems, "transitions");
    for (AnimatorTransition& transition : layer.transitions) {
        PrepareTransition(transition, layer, problems);
    }
}

bool AnimatorController::PrepareState(AnimatorState& state, const AnimatorLayer& layer,
                                      Problems& problems) {
    // A single clip becomes a blend of one motion, so the steps below handle just one form. When a
    // blend is written, the state's own clip goes unused.
    state.motions = state.blend.empty() ? std::vector{Motion{.clip = state.clip}} : state.blend;
    const auto hasClip = [](const Motion& motion) { return motion.clip != nullptr; };
    if (!problems.Require(std::ranges::all_of(state.motions, hasClip), "clip", "is missing")) {
        // Leaves before ConnectTracks, which dereferences each motion's clip.
        return false;
    }
    std::ranges::sort(state.motions, {}, &Motion::at);
    for (Motion& motion : state.motions) {
        ConnectTracks(motion, layer);
    }
    // A blend parameter that isn't found is reported, but the state is kept.
    if (!state.blend.empty()) {
        state.blendParameter = RequireParameter(state.blendBy, problems);
    }
    if (!state.speedBy.empty()) {
        state.speedParameter = RequireParameter(state.speedBy, problems);
    }
    return true;
}

void AnimatorController::PrepareTransition(AnimatorTransition& transition,
                                           const AnimatorLayer& layer, Problems& problems) const {
    transition.destination = RequireState(layer, "to", transition.to, problems);
    for (const std::string& name : transition.from) {
        // An unknown name still adds a null, so this list is as long as `from`, where being empty
        // has a meaning of its own.
        transition.sources.push_back(RequireState(layer, "from", name, problems));
    }
    for (const std::string& text : transition.when) {
        const std::optional<WrittenCondition> written = ParseCondition(text);
        if (!written) {
            problems.Report("when", fmt::format("\"{}\" is no condition", text));
        } else if (const auto parameter = RequireParameter(written->parameter, problems)) {
            transition.conditions.push_back({*parameter, written->wantsAbove, written->threshold});
        }
    }
}

void AnimatorController::ConnectTracks(Motion& motion, const AnimatorLayer& layer) {
    for (const auto& [name, track] : motion.clip->tracks) {
        // The mask holds bone names, so the track "Head.turn" is looked up as "Head".
        if (!layer.mask.empty() &&
            !std::ranges::count(layer.mask, AnimatedProperty::BoneOf(name))) {
            continue;
        }
        // The list is shared by all layers, so a property has one slot whichever clip drives it.
        // For a new name the search ends at the size, say 3, which is the index that push_back
        // then fills.
        const size_t property = std::ranges::find(properties, name) - properties.begin();
        if (property == properties.size()) {
            properties.push_back(name);
        }
        motion.channels.push_back({&track, property});
    }
}

std::optional<size_t> AnimatorController::RequireParameter(std::string_view name,
                                                           Problems& problems) const {
    const std::optional<size_t> parameter = FindParameter(name);
    if (!parameter) {
        problems.Report(fmt::format("there is no parameter \"{}\"", name));
    }
    return parameter;
}

}  // namespace rebloom
