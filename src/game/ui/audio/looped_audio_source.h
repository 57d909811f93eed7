#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class AudioClip;
class AudioSource;

/// Plays clips one after another, with or without gaps, while it is switched on.
class LoopedAudioSource : public Component {
public:
    struct AudioClipInfo {
        AudioClip* clip = nullptr;
        float volume = 1.0f;

        FIELDS(clip, volume)
    };

    Ref<AudioSource> audioSource;
    bool useDelay = false;  // waits `delayMin` to `delayMax` seconds before each clip
    float delayMin = 0.0f;
    float delayMax = 0.0f;
    bool useRandomClips = false;
    bool useQueue = false;
    std::vector<AudioClipInfo> audioClips;
    bool stopImmediately = false;  // otherwise the last clip plays out

    FIELDS(audioSource, useDelay, delayMin, delayMax, useRandomClips, useQueue, audioClips,
           stopImmediately)

    bool IsLoopEnabled() const { return isLoopEnabled; }
    void SetLoopEnabled(bool enabled);

private:
    void Update() override;

    void Play();
    void PlayClip();
    void StartDelay();

    bool isLoopEnabled = false;
    size_t queueIndex = 0;
    float delayLeft = 0.0f;
};

}  // namespace rebloom
