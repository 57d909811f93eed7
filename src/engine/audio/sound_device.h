#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/audio/voice.h"

namespace rebloom {

class AudioClip;

/// An open OpenAL output with the clips that it has been given.
class SoundDevice {
public:
    struct Cue {
        const AudioClip& clip;
        float position;  // seconds
        bool loops;
        float gain;
        float pitch;
    };

    /// Both give null when the output cannot be had.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    bool IsLoopback() const { return isLoopback; }
    Samples Mix(std::size_t count);

    bool Has(const AudioClip& clip) const { return buffers.contains(&clip); }
    void Upload(const AudioClip& clip, const PackedSamples& samples);

    /// Nothing when every voice is taken.
    std::optional<Voice> Start(const Cue& cue);
    void Adjust(Voice voice, float gain, float pitch);
    /// Fades the voice out within a moment, since a plain stop would click.
    void Release(Voice voice);
    /// Frees the voices that have faded.
    void Update(float seconds);

private:
    struct Handles;
    struct FadingVoice {
        Voice voice;
        float timeLeft;
    };

    SoundDevice(std::unique_ptr<Handles> handles, bool isLoopback);

    std::unique_ptr<Handles> handles;
    bool isLoopback;
    std::map<const AudioClip*, unsigned> buffers;
    std::vector<Voice> voices;
    std::vector<FadingVoice> fading;
};

}  // namespace rebloom
