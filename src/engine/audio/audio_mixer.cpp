/*
 * Keeps a channel for each playing source and matches it with a voice on the output device. Each
 * update advances the sources, then releases, adjusts or starts their voices, and lets the device
 * take its own step last. Sources keep time without a device; once one is open, the next update
 * creates the renderer and queues the clips already loaded. A source gets its voice when its clip
 * has been rendered and uploaded.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_renderer.h"
#include "engine/audio/sound_device.h"
#include "engine/content/content.h"

namespace rebloom {

AudioMixer::AudioMixer(const Content& content) : content(content) {}

// Defined here because the header only declares `SoundDevice` and `ClipRenderer`, and their
// `unique_ptr`s need the full types to delete them.
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenSpeakers() {
    device = SoundDevice::OpenSpeakers();
    if (!device) {
        LogWarning("No sound device could be opened, so the game is silent.");
    }
}

bool AudioMixer::OpenLoopback() {
    device = SoundDevice::OpenLoopback();
    return device != nullptr;
}

Samples AudioMixer::Listen(float seconds) {
    return device && device->IsLoopback() ? device->Mix(SampleCount(seconds)) : Samples();
}

void AudioMixer::Follow(AudioSource& source) {
    // A source that is played again while followed keeps its channel; its jump makes the next
    // update replace the voice.
    if (std::ranges::find(channels, &source, &Channel::source) == channels.end()) {
        channels.push_back({source});
    }
}

void AudioMixer::Update(float unscaledDelta) {
    if (device && !renderer) {
        renderer = std::make_unique<ClipRenderer>();
        RequestLoadedClips();
    }
    for (Channel& channel : channels) {
        UpdateChannel(channel, unscaledDelta);
    }
    // Finished channels are cleared in the loop and erased here, since erasing during the loop
    // would upset the iteration.
    std::erase_if(channels, [](const Channel& channel) { return !channel.source; });
    if (device) {
        device->Update(unscaledDelta);
    }
}

void AudioMixer::UpdateChannel(Channel& channel, float unscaledDelta) {
    AudioSource* source = channel.source.Get();
    if (source) {
        // Time moves first, so a clip that ends in this step loses its voice in the same step.
        source->Advance(unscaledDelta);
    }
    const bool isOver = !source || !source->IsPlaying();
    // Taking the flag also lets the source's clock run again, as `Advance` stands still while it
    // is set.
    const bool isCut = isOver || std::exchange(source->hasJumped, false);
    if (isCut && channel.voice) {
        device->Release(*std::exchange(channel.voice, std::nullopt));
    }

    // After a jump the voice is gone but the source still plays, so the last branch can start a
    // new one at the new position at once.
    if (isOver) {
        channel.source = nullptr;
    } else if (channel.voice) {
        device->Adjust(*channel.voice, GainOf(*source), source->Speed());
    } else if (device && Load(*source->playing)) {
        // A clip that is not ready is tried again at each update. The source's clock runs on
        // meanwhile, so the voice starts at the current `PlayTime`.
        channel.voice = device->Start(
            {*source->playing, source->PlayTime(), source->loop, GainOf(*source), source->Speed()});
    }
}

void AudioMixer::RequestLoadedClips() {
    std::vector<const AudioClip*> clips;
    for (const Asset* asset : content.LoadedAssets()) {
        if (const auto* clip = dynamic_cast<const AudioClip*>(asset)) {
            clips.push_back(clip);
        }
    }
    // Shortest first, so that one long piece of music does not hold up many brief effects in the
    // queue.
    std::ranges::sort(clips, {}, &AudioClip::length);
    for (const AudioClip* clip : clips) {
        renderer->Request(*clip);
    }
}

bool AudioMixer::Load(const AudioClip& clip) {
    // A loopback has no real time to keep up with, and must mix the same on every run.
    if (!device->Has(clip) && (renderer->IsReady(clip) || device->IsLoopback())) {
        // For a loopback this waits until the clip is rendered; for speakers it is reached once
        // the result is ready.
        device->Upload(clip, renderer->Take(clip));
    }
    return device->Has(clip);
}

float AudioMixer::GainOf(const AudioSource& source) const {
    const bool isAudible = volume > silence && source.volume > 0.0f;
    // Decibels become a factor: -20 gives 0.1, so a source at 0.5 plays at 0.05. The product is
    // capped at full level.
    return isAudible ? std::min(source.volume * std::pow(10.0f, volume / 20.0f), 1.0f) : 0.0f;
}

}  // namespace rebloom
