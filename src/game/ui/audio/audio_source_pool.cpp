/*
 * Plays one sound through a set of sources made from a prefab. Init fills the set, so it has to
 * run before Play unless the pool may expand. Play passes the cooldown, takes a source, gives it
 * clip, volume and pitch, and starts it. Update ages the cooldown and rewrites the volumes, which
 * is how a changed modifier reaches sounds already playing.
 */
#include "game/ui/audio/audio_source_pool.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/calls.h"

namespace rebloom {

void AudioSourcePool::Check(Problems& problems) const {
    problems.Require(bool(audioSourcePrefab), "audioSourcePrefab", "a pool needs one");
}

void AudioSourcePool::Init() {
    for (int index = 0; index < poolSize; ++index) {
        AddSource();
    }
}

void AudioSourcePool::Play(bool ignoreCooldown) {
    if (cooldown && !ignoreCooldown && cooldownTimer < cooldownTime) {
        return;
    }
    // The cooldown restarts even when no source is free below and nothing is heard.
    cooldownTimer = 0.0f;

    if (AudioSource* source = TakeSource()) {
        ChooseClip(*source);
        source->volume = Volume();
        source->pitch =
            randomPitch ? GetScene().looks.Range(randomPitchMin, randomPitchMax) : defaultPitch;
        source->Play();
    }
}

int AudioSourcePool::PlayingCount() const {
    return static_cast<int>(std::ranges::count_if(audioSources, &AudioSource::IsPlaying));
}

void AudioSourcePool::Update() {
    cooldownTimer += GetTime().delta;
    for (const Ref<AudioSource>& source : audioSources) {
        source->volume = Volume();
    }
}

AudioSource& AudioSourcePool::AddSource() {
    return *audioSources.emplace_back(GetScene().Instantiate(audioSourcePrefab, &Object()));
}

AudioSource* AudioSourcePool::TakeSource() {
    for (const Ref<AudioSource>& source : audioSources) {
        if (canInterrupt || !source->IsPlaying()) {
            return source.Get();
        }
    }
    return canExpand ? &AddSource() : nullptr;
}

void AudioSourcePool::ChooseClip(AudioSource& source) {
    if (randomClips.empty()) {
        return;
    }
    if (useRandomClips) {
        source.clip = GetScene().looks.Pick(randomClips);
    }
    // This comes second, so the queue wins when both flags are set.
    if (useQueue) {
        source.clip = randomClips[queueIndex];
    }
    // With three clips the index runs 0, 1, 2, 0.
    queueIndex = (queueIndex + 1) % randomClips.size();
}

REGISTER_COMPONENT(AudioSourcePool);
REGISTER_OPERATION(AudioSourcePool, Play);

}  // namespace rebloom
