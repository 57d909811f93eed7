/*
 * Keeps the playing position of one clip, which the mixer advances and follows with a voice.
 * Starting and seeking set `hasJumped`, which freezes the clock until the mixer has seen the new
 * position.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace rebloom {
namespace {

constexpr float slowest = 0.05f;
constexpr float fastest = 8.0f;

}  // namespace

void AudioSource::Play() {
    playing = IsRunning() ? clip : nullptr;
    if (playing) {
        Seek(0.0f);
        GetScene().Get<AudioMixer>().Follow(*this);
    }
}

void AudioSource::Stop() {
    playing = nullptr;
    position = 0.0;
}

void AudioSource::Seek(float seconds) {
    if (playing) {
        hasJumped = true;
        // Negative times and NaN both become 0.
        MoveTo(seconds > 0.0f ? seconds : 0.0f);
    }
}

float AudioSource::Speed() const {
    return pitch > slowest ? std::min(pitch, fastest) : slowest;
}

void AudioSource::Advance(float seconds) {
    if (playing && !hasJumped) {
        // At pitch 2, half a second of real time moves the position by one second.
        MoveTo(position + seconds * Speed());
    }
}

void AudioSource::MoveTo(double seconds) {
    if (loop || seconds < playing->length) {
        // In a loop of 2 seconds, 2.5 becomes 0.5.
        position = std::fmod(seconds, playing->length);
    } else {
        Stop();
    }
}

REGISTER_COMPONENT(AudioSource);

}  // namespace rebloom
