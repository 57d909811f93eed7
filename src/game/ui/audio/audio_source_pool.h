#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class AudioClip;
class AudioSource;

/// One of the game's sounds, with enough sources to overlap itself.
class AudioSourcePool : public Component {
public:
    Template<AudioSource> audioSourcePrefab;
    int poolSize = 10;
    bool canExpand = false;     // makes another source when all are busy
    bool canInterrupt = false;  // always restarts the first source
    bool useQueue = false;      // takes `randomClips` in turn
    bool useRandomClips = false;
    std::vector<AudioClip*> randomClips;
    bool randomPitch = false;
    float randomPitchMin = 1.0f;
    float randomPitchMax = 1.0f;
    float defaultPitch = 1.0f;
    bool cooldown = false;
    float cooldownTime = 0.1f;
    float defaultVolume = 1.0f;

    FIELDS(audioSourcePrefab, poolSize, canExpand, canInterrupt, useQueue, useRandomClips,
           randomClips, randomPitch, randomPitchMin, randomPitchMax, defaultPitch, cooldown,
           cooldownTime, defaultVolume)

    /// Scales the volume, also of what is playing already.
    float volumeModifier0 = 1.0f;

    void Init();
    void Play(bool ignoreCooldown = false);
    int PlayingCount() const;

    void Check(Problems& problems) const override;

private:
    void Update() override;

    AudioSource& AddSource();
    AudioSource* TakeSource();
    void ChooseClip(AudioSource& source);
    float Volume() const { return volumeModifier0 * defaultVolume; }

    std::vector<Ref<AudioSource>> audioSources;
    float cooldownTimer = 0.0f;
    size_t queueIndex = 0;
};

}  // namespace rebloom
