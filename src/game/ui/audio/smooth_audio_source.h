#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class AudioSource;

/// Music that fades in and out, or ramps to a given volume.
class SmoothAudioSource : public Component {
public:
    Ref<AudioSource> audioSource;
    float fadeInSpeed = 1.0f;  // volume per second
    float fadeOutSpeed = 1.0f;
    float defaultVolume = 1.0f;  // where a fade-in ends
    float debugPlayStartFrom = 0.0f;
    bool disableFading = false;  // the fades leave the source's volume alone

    FIELDS(audioSource, fadeInSpeed, fadeOutSpeed, defaultVolume, debugPlayStartFrom, disableFading)

    /// Starts `time` seconds into the clip.
    void Play(float time = 0.0f);
    /// The source stops once it has faded out.
    void Stop() { isPlaying = false; }
    /// Takes the volume away from the fades for good. It goes on while the game is paused.
    void AnimateVolume(float targetVolume, float duration);
    void DebugPlay() { Play(debugPlayStartFrom); }

private:
    void Update() override;

    void FadeTo(float volume);
    Routine animateVolume(float targetVolume, float duration);

    bool isPlaying = false;
    float currentVolume = 0.0f;
    RoutineHandle ramp;
};

}  // namespace rebloom
