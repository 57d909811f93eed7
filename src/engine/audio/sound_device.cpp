/*
 * Plays clips through OpenAL, either on the default output or into memory through a loopback
 * device. A clip has to be uploaded before a cue can start it; the voice that comes back is an
 * OpenAL source, which can be adjusted until it is released. A released voice stays in `voices`
 * while it fades, and `Update` has to be called regularly to free it.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace rebloom {
namespace {

constexpr float fadeTime = 0.15f;  // longer than the device's period, over which it ramps a gain

// A `Voice` is the id of an OpenAL source under a type of its own.
ALuint IdOf(Voice voice) {
    return static_cast<ALuint>(voice);
}

void Delete(Voice voice) {
    const ALuint id = IdOf(voice);
    alDeleteSources(1, &id);
}

/// The system's sound libraries print a screenful while they probe for hardware that is missing.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real standard
    // error.
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    /// The limiter turns a pile of sounds down where their sum would clip.
    static std::unique_ptr<Handles> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        // The 0 ends the list, so these have to be the last attributes added.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        auto handles = std::make_unique<Handles>();
        handles->device = device;
        handles->context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        const bool isOpen = handles->context && alcMakeContextCurrent(handles->context);
        // On failure `handles` is destroyed here, which closes whatever part did open.
        return isOpen ? std::move(handles) : nullptr;
    }

    ~Handles() {
        if (context) {
            // A context should not be current when it is destroyed, and a device can only be
            // closed once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    const MutedStandardError muted;
    auto handles = Handles::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<SoundDevice>(handles ? new SoundDevice(std::move(handles), false)
                                                : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    const MutedStandardError muted;
    // Stereo floats match the layout of `Samples`, so `Mix` can render straight into one.
    auto handles = Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                 {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    return std::unique_ptr<SoundDevice>(handles ? new SoundDevice(std::move(handles), true)
                                                : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles, bool isLoopback)
    : handles(std::move(handles)), isLoopback(isLoopback) {}

SoundDevice::~SoundDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // The context outlives both, since `handles` is destroyed after this body.
    std::ranges::for_each(voices, Delete);
    for (const auto& [clip, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

// Works on a loopback device only. `count` is in stereo pairs, and rendering them is what moves
// the playback on.
Samples SoundDevice::Mix(std::size_t count) {
    Samples samples(count);
    alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(count));
    return samples;
}

void SoundDevice::Upload(const AudioClip& clip, const PackedSamples& samples) {
    ALuint& buffer = buffers[&clip];
    alGenBuffers(1, &buffer);
    // The size is in bytes: a second of sound is 88,200 values, or 176,400 bytes. OpenAL copies
    // them, so `samples` need not be kept.
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), sampleRate);
}

std::optional<Voice> SoundDevice::Start(const Cue& cue) {
    ALuint id = 0;
    // Clears any older error, so that the check below sees only the outcome of `alGenSources`.
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        return std::nullopt;
    }
    const Voice voice = voices.emplace_back(Voice{id});
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffers.at(&cue.clip)));
    // Sends left and right straight to their speakers, without placing them in a virtual room.
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(id, AL_LOOPING, cue.loops);
    alSourcef(id, AL_SEC_OFFSET, cue.position);
    Adjust(voice, cue.gain, cue.pitch);
    alSourcePlay(id);
    return voice;
}

void SoundDevice::Adjust(Voice voice, float gain, float pitch) {
    alSourcef(IdOf(voice), AL_GAIN, gain);
    alSourcef(IdOf(voice), AL_PITCH, pitch);
}

// The source plays on in silence while the device ramps its gain down. Adjusting the voice after
// this would make it audible again.
void SoundDevice::Release(Voice voice) {
    alSourcef(IdOf(voice), AL_GAIN, 0.0f);
    fading.push_back({voice, fadeTime});
}

void SoundDevice::Update(float seconds) {
    // Entries are erased after the loop, since erasing them inside it would upset the iteration. A
    // voice that has played to its end also keeps its source until it is released.
    for (auto& [voice, timeLeft] : fading) {
        timeLeft -= seconds;
        if (timeLeft <= 0.0f) {
            Delete(voice);
            std::erase(voices, voice);
        }
    }
    std::erase_if(fading, [](const FadingVoice& entry) { return entry.timeLeft <= 0.0f; });
}

}  // namespace rebloom
