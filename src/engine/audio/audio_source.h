#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class AudioClip;

/// Plays one clip at a time, with no place in the world. It keeps time by the engine's unscaled
/// clock, so it answers the same whether or not anything can be heard.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;  // read by `Play`
    float volume = 1.0f;        // 0..1
    float pitch = 1.0f;         // 2 is an octave higher and half as long
    bool loop = false;          // read by `Play`

    FIELDS(clip, volume, pitch, loop)

    /// Starts the clip over. Without a clip, or while switched off, it stays silent.
    void Play();
    void Stop();
    /// Jumps to that many seconds into the playing clip.
    void Seek(float seconds);

    bool IsPlaying() const { return playing != nullptr; }
    float PlayTime() const { return static_cast<float>(position); }

private:
    friend class AudioMixer;

    void OnDisable() override { Stop(); }

    float Speed() const;
    void Advance(float seconds);
    void MoveTo(double seconds);

    const AudioClip* playing = nullptr;
    double position = 0.0;
    bool hasJumped = false;  // since the mixer last looked
};

}  // namespace rebloom
