/*
 * Plays a controller's layers on one object and writes the blended pose to its properties. Binding
 * happens once, on enabling or at first use, and builds lists whose indices match those of the
 * controller. In each frame the layers advance and collect due events, then the pose is applied,
 * then the events are sent.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/scene/calls.h"

namespace rebloom {

REGISTER_COMPONENT(Animator);

namespace {

constexpr size_t usualEventsInAFrame = 4;

}  // namespace

void Animator::Play(AnimationId state, int layer) {
    // A state that is found also proves the layer index valid, since the search went through
    // FindLayer.
    const AnimatorState* found = FindStateOrWarn(state, layer);
    if (found && found != layers[layer].State()) {
        layers[layer].Enter(*found);
    }
}

void Animator::Play(AnimationId state, int layer, float normalizedTime) {
    if (const AnimatorState* found = FindStateOrWarn(state, layer)) {
        // A time that is NaN or infinite falls back to the start of the state.
        layers[layer].Seek(*found, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
    }
}

bool Animator::IsPlaying(AnimationId state, int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player && player->State() && player->State()->id == state;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) {
        player->weight = Clamp01(weight);
    }
}

void Animator::SetFloat(AnimationId name, float value) {
    if (float* parameter = FindParameter(name); parameter && std::isfinite(value)) {
        *parameter = value;
    }
}

float Animator::GetFloat(AnimationId name) {
    const float* parameter = FindParameter(name);
    return parameter ? *parameter : 0.0f;
}

void Animator::Advance(float seconds) {
    if (!Bind()) {
        return;
    }
    for (LayerPlayer& layer : layers) {
        layer.Advance(seconds, parameters, dueEvents);
    }
    ApplyPose();
    // An operation may play a state or switch this object off, so the events go out last.
    while (!dueEvents.empty()) {
        // The reference is to the clip's event, not to the list, so it outlives the erase. Erasing
        // comes before sending, so that an operation that calls Advance again can't send the same
        // event twice.
        const AnimationEvent& event = *dueEvents.front();
        dueEvents.erase(dueEvents.begin());
        Send(Object(), event.operation);
    }
}

void Animator::ApplyPose() {
    // The exchange below stores this frame's answer and yields the last one. The first frame with
    // nothing to show therefore still writes the rest pose, and the second returns early.
    const bool showsNothing = std::ranges::none_of(layers, &LayerPlayer::IsShowing);
    // The rest pose, once set, stays set until a layer shows again.
    if (std::exchange(isAtRest, showsNothing) && showsNothing) {
        return;
    }
    // Starting from rest returns a property to its found value once no layer drives it any more.
    std::ranges::copy(restPose, pose.begin());
    // The first layer that shows leans away from the rest pose itself, which needs no copy.
    bool isFirst = true;
    for (const LayerPlayer& layer : layers) {
        if (layer.IsShowing()) {
            if (!isFirst) {
                std::ranges::copy(pose, poseBeneath.begin());
            }
            layer.BlendInto(pose, isFirst ? restPose : poseBeneath, parameters);
            isFirst = false;
        }
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        properties[i].Set(pose[i]);
    }
}

void Animator::Check(Problems& problems) const {
    if (!controller) {
        return;
    }
    for (const std::string& name : controller->Properties()) {
        if (!AnimatedProperty::Find(Object(), name)) {
            problems.Report("controller", fmt::format("there is no \"{}\" to animate", name));
        }
    }
}

void Animator::OnEnable() {
    GetScene().Get<Animation>().animators.Add(*this);
    // Captures the rest placements before the first Advance, unless an earlier call has bound
    // already.
    Bind();
}

void Animator::OnDisable() {
    GetScene().Get<Animation>().animators.Remove(*this);
}

bool Animator::Bind() {
    // Without a controller isBound stays false, so one that is assigned later is still picked up.
    if (isBound || !controller) {
        return isBound;
    }
    // Must be set before SetLayerWeight, which reaches Bind again through FindLayer and would
    // otherwise recurse without end.
    isBound = true;
    for (const AnimatorLayer& layer : controller->layers) {
        layers.emplace_back(*controller, layer, GetScene().looks);
    }
    SetLayerWeight(0, 1.0f);
    for (const AnimatorController::Parameter& parameter : controller->Parameters()) {
        parameters.push_back(parameter.initial);
    }
    for (const std::string& name : controller->Properties()) {
        // A name that isn't found gets a property without a target, which ignores writes. Skipping
        // it would shift the indices of those after it.
        properties.push_back(AnimatedProperty::Find(Object(), name).value_or(AnimatedProperty()));
    }
    std::ranges::transform(properties, std::back_inserter(restPose), &AnimatedProperty::Rest);
    pose = restPose;
    // Gives the buffer its full size, which the copies in ApplyPose rely on.
    poseBeneath = restPose;
    dueEvents.reserve(usualEventsInAFrame);
    return true;
}

LayerPlayer* Animator::FindLayer(int layer) {
    // Bind has to come first, because there are no layers to count before it.
    return Bind() && layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

float* Animator::FindParameter(AnimationId name) {
    const auto index = Bind() ? controller->FindParameter(name) : std::nullopt;
    return index ? &parameters[*index] : nullptr;
}

const AnimatorState* Animator::FindStateOrWarn(AnimationId state, int layer) {
    const LayerPlayer* player = FindLayer(layer);
    const AnimatorState* found = player ? player->Layer().FindState(state) : nullptr;
    // Ids are kept without their layer, so a state that two layers lack is warned of for the first
    // one asked.
    if (!found && !std::ranges::count(unknownStates, state)) {
        unknownStates.push_back(state);
        LogWarning("{}: asked to play a state that layer {} lacks", Object().name, layer);
    }
    return found;
}

void Animation::Update(float seconds) {
    animators.ForEach([&](Animator& animator) { animator.Advance(seconds); });
}

}  // namespace rebloom
