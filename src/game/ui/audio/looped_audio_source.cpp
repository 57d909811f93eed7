/*
 * Keeps a source playing while the loop is on. SetLoopEnabled starts or stops it, and Update
 * starts the next clip when the source falls silent.
 */
#include "game/ui/audio/looped_audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace rebloom {

void LoopedAudioSource::SetLoopEnabled(bool enabled) {
    // Callers may repeat the same state in every frame; just a change gets past this line.
    if (std::exchange(isLoopEnabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        Play();
    } else if (stopImmediately) {
        audioSource->Stop();
    }
}

void LoopedAudioSource::Play() {
    StartDelay();
    if (!useDelay) {
        PlayClip();
    }
}

void LoopedAudioSource::Update() {
    if (!isLoopEnabled || audioSource->IsPlaying()) {
        return;
    }
    // This runs only while the source is silent, so the gap counts from a clip's end.
    delayLeft -= GetTime().delta;
    if (!useDelay || delayLeft < 0.0f) {
        ++queueIndex;
        PlayClip();
        StartDelay();
    }
}

void LoopedAudioSource::PlayClip() {
    if (!audioClips.empty() && (useRandomClips || useQueue)) {
        // Update raises the index without a bound, so it is wrapped here before use.
        queueIndex %= audioClips.size();
        const AudioClipInfo& chosen =
            useQueue ? audioClips[queueIndex] : GetScene().looks.Pick(audioClips);
        audioSource->clip = chosen.clip;
        audioSource->volume = chosen.volume;
    }
    audioSource->Play();
}

void LoopedAudioSource::StartDelay() {
    delayLeft = GetScene().looks.Range(delayMin, delayMax);
}

REGISTER_COMPONENT(LoopedAudioSource);

}  // namespace rebloom
