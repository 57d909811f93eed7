/*
 * Renders a whole clip: each track's score is read, its notes are synthesised and mixed at their
 * starts, and a second mix collects what goes to the reverb. The echoes are added to the dry
 * sound, the result is brought to the clip's length, and the peak is set last. No state outlives a
 * call, and noise is seeded from the recipe, so equal clips give equal samples.
 */
#include "engine/audio/synthesis.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/layer_synthesis.h"
#include "engine/audio/notes.h"
#include "engine/audio/reverb.h"

namespace rebloom {
namespace {

constexpr double closingFade = 0.02;  // seconds

Samples PlayNote(const SoundTrack& track, const Note& note) {
    Samples sound;
    auto seed = static_cast<std::uint32_t>(note.hertz);
    for (const SoundLayer& layer : track.layers) {
        // Multiplying the previous seed sets layers apart even where their decays are equal.
        // Unsigned overflow simply wraps.
        seed = seed * 2'654'435'761u + static_cast<std::uint32_t>(layer.decay * 1e4f);
        AddLayer(layer, note, seed, sound);
    }
    return sound;
}

void MixInto(Samples& mix, std::size_t first, const Samples& sound, float gain) {
    // Returns before the buffer grows, so `room` stays empty, and the reverb is skipped, when no
    // track uses it.
    if (gain == 0.0f) {
        return;
    }
    mix.resize(std::max(mix.size(), first + sound.size()));
    for (std::size_t index = 0; index < sound.size(); ++index) {
        mix[first + index] += sound[index] * gain;
    }
}

void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t index = length; index < samples.size(); ++index) {
        // Folds the tail onto the start, so a loop rings on across its seam. With a length of 100,
        // sample 230 is added to sample 30.
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

void CutOff(Samples& samples, std::size_t length) {
    samples.resize(length);
    // That is 882 samples, or a quarter of a very short clip. The last sample is multiplied by 0,
    // so the sound ends without a click.
    const std::size_t fade = std::min(SampleCount(closingFade), length / 4);
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples[length - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
}

void Normalize(Samples& samples, float peak) {
    const float loudest = PeakOf(samples);
    // Near silence is made silent, which avoids dividing by 0 or blowing up a faint residue.
    const float gain = loudest > 1e-6f ? peak / loudest : 0.0f;
    for (Vec2& sample : samples) {
        sample *= gain;
    }
}

}  // namespace

Samples Synthesize(const AudioClip& clip, const std::stop_token& stop) {
    const std::size_t length = SampleCount(clip.length);
    Samples mix(length);
    Samples room;
    for (const SoundTrack& track : clip.tracks) {
        // Kept per track, because the layers differ. Strength is no part of the key, as it is
        // applied only while mixing.
        std::map<std::pair<float, float>, Samples> played;  // by pitch and length: music repeats
        for (const Note& note : ReadScore(track, clip).notes) {
            // Checked between notes, so a stop waits for the note in hand.
            if (stop.stop_requested()) {
                return {};
            }
            Samples& sound = played[{note.hertz, note.length}];
            if (sound.empty()) {
                sound = PlayNote(track, note);
            }
            const float gain = track.gain * note.strength;
            MixInto(mix, SampleCount(note.start), sound, gain);
            MixInto(room, SampleCount(note.start), sound, gain * track.reverb);
        }
    }
    if (!room.empty()) {
        // `Reverberate` keeps the length it is given, so room for the last echoes is added first.
        room.resize(room.size() + SampleCount(clip.roomDecay));
        Reverberate(room, clip.roomDecay);
        MixInto(mix, 0, room, 1.0f);
    }
    if (clip.isLoop) {
        WrapAround(mix, length);
    } else {
        CutOff(mix, length);
    }
    // Comes last, because folding or cutting the tail can change the peak.
    Normalize(mix, clip.peak);
    return mix;
}

}  // namespace rebloom
