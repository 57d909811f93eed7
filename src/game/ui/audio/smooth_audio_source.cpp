/*
 * Fades a source in after Play and out after Stop, with currentVolume as the fade's own level.
 * AnimateVolume takes over the audible volume, while the hidden level goes on moving and still
 * decides when the source stops.
 */
#include "game/ui/audio/smooth_audio_source.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/calls.h"

namespace rebloom {

void SmoothAudioSource::Play(float time) {
    isPlaying = true;
    FadeTo(currentVolume);
    audioSource->Play();
    audioSource->Seek(time);
}

void SmoothAudioSource::AnimateVolume(float targetVolume, float duration) {
    // Two ramps running together would both write the source's volume.
    ramp.Stop();
    disableFading = true;
    ramp = StartRoutine(animateVolume(targetVolume, duration));
}

Routine SmoothAudioSource::animateVolume(float targetVolume, float duration) {
    const float start = audioSource->volume;
    co_await Over(
        duration, [&](float t) { audioSource->volume = Lerp(start, targetVolume, t); },
        Clock::Unscaled);
}

void SmoothAudioSource::Update() {
    if (isPlaying) {
        FadeTo(std::min(currentVolume + GetTime().delta * fadeInSpeed, defaultVolume));
    } else if (audioSource->IsPlaying()) {
        const float volume = currentVolume - GetTime().delta * fadeOutSpeed;
        // Tested before FadeTo, which clamps at zero and would hide that the fade has ended.
        if (volume < 0.0f) {
            audioSource->Stop();
        }
        FadeTo(volume);
    }
}

void SmoothAudioSource::FadeTo(float volume) {
    currentVolume = std::max(volume, 0.0f);
    if (!disableFading) {
        audioSource->volume = currentVolume;
    }
}

REGISTER_COMPONENT(SmoothAudioSource);
REGISTER_OPERATION(SmoothAudioSource, DebugPlay);

}  // namespace rebloom
