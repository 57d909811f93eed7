#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/audio/voice.h"
#include "engine/base/ref.h"

namespace rebloom {

class AudioClip;
class AudioSource;
class ClipRenderer;
class Content;
class SoundDevice;

/// The service that keeps every playing `AudioSource` in time and makes it heard. It is silent, and
/// synthesises nothing, until an output is opened. One output can be open in a process.
class AudioMixer {
public:
    static constexpr float silence = -80.0f;  // decibels

    explicit AudioMixer(const Content& content);
    ~AudioMixer();

    /// Plays through the machine's sound device, or warns that there is none. Clips are synthesised
    /// in the background; one that is played before it is ready joins in where it has got to.
    void OpenSpeakers();
    /// Plays into memory: see `Listen`.
    [[nodiscard]] bool OpenLoopback();
    /// Mixes the next `seconds` of the loopback output.
    Samples Listen(float seconds);

    /// The level of everything, in decibels: 0 is full, and `silence` or less is none.
    void SetVolume(float decibels) { volume = decibels; }
    float Volume() const { return volume; }

    /// The engine's step, after the frame's updates.
    void Update(float unscaledDelta);

private:
    friend class AudioSource;

    struct Channel {
        Ref<AudioSource> source;
        std::optional<Voice> voice;
    };

    void Follow(AudioSource& source);
    void UpdateChannel(Channel& channel, float unscaledDelta);
    void RequestLoadedClips();
    bool Load(const AudioClip& clip);
    float GainOf(const AudioSource& source) const;

    const Content& content;
    float volume = 0.0f;
    std::vector<Channel> channels;
    std::unique_ptr<SoundDevice> device;
    std::unique_ptr<ClipRenderer> renderer;
};

}  // namespace rebloom
