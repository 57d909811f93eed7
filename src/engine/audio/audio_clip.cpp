/*
 * Checks the numbers of a sound recipe against fixed ranges and reports each one that falls
 * outside, with its field's name. A failed check does not stop the ones after it, so one pass can
 * list several mistakes. The clip's own check also covers its tracks and tries out their scores.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include "engine/audio/notes.h"

namespace rebloom {
namespace {

struct Range {
    float low;
    float high;
};

// Wide enough for any sound, and narrow enough that none divides by zero or exhausts memory.
constexpr Range share{0.0f, 1.0f};
constexpr Range balance{-1.0f, 1.0f};
constexpr Range amount{0.0f, 100.0f};
// As a pitch ratio, 64 is six octaves up.
constexpr Range factor{0.01f, 64.0f};
// A stage that may be skipped, such as attack or hold, can last 0 seconds; `duration` is for those
// that must take some time.
constexpr Range pause{0.0f, 20.0f};
constexpr Range duration{0.001f, 20.0f};
constexpr Range clipLength{0.01f, 300.0f};
constexpr Range frequency{0.0f, 20'000.0f};
// 60 semitones are five octaves, a factor of 32 in frequency.
constexpr Range semitones{-60.0f, 60.0f};

bool Require(Problems& problems, std::string_view field, float value, Range range) {
    // Both ends are allowed. NaN fails both comparisons, so it is reported as well.
    const bool fits = value >= range.low && value <= range.high;
    if (!fits) {
        problems.Report(field,
                        fmt::format("{} is not between {} and {}", value, range.low, range.high));
    }
    return fits;
}

}  // namespace

void SoundFilter::Prepare(Problems& problems) const {
    // An empty list passes, as it means no filter.
    for (const float hertz : cutoff) {
        Require(problems, "cutoff", hertz, frequency);
    }
    Require(problems, "time", time, pause);
    Require(problems, "resonance", resonance, factor);
}

void Modulator::Prepare(Problems& problems) const {
    Require(problems, "ratio", ratio, factor);
    Require(problems, "depth", depth, amount);
    Require(problems, "decay", decay, duration);
}

void SoundLayer::Prepare(Problems& problems) const {
    // 0 must stay within the range here, because it makes the layer follow the note.
    Require(problems, "hertz", hertz, frequency);
    Require(problems, "ratio", ratio, factor);
    for (const float point : bend) {
        Require(problems, "bend", point, semitones);
    }
    Require(problems, "bendTime", bendTime, pause);
    Require(problems, "gain", gain, amount);
    Require(problems, "pan", pan, balance);
    Require(problems, "start", start, pause);
    Require(problems, "attack", attack, pause);
    Require(problems, "hold", hold, pause);
    Require(problems, "decay", decay, duration);
    Require(problems, "sustain", sustain, share);
    Require(problems, "release", release, duration);
    // The wobbles are checked here because the limit of `depth` depends on its use: semitones for
    // vibrato, a share of loudness for tremolo.
    Require(problems, "vibrato.rate", vibrato.rate, frequency);
    Require(problems, "vibrato.depth", vibrato.depth, semitones);
    Require(problems, "tremolo.rate", tremolo.rate, frequency);
    Require(problems, "tremolo.depth", tremolo.depth, share);
}

void AudioClip::Prepare(Problems& problems) {
    Require(problems, "length", length, clipLength);
    Require(problems, "peak", peak, share);
    Require(problems, "barLength", barLength, duration);
    Require(problems, "roomDecay", roomDecay, duration);
    // This comes before the step into `tracks`, so that the report names the list itself and not
    // something inside it.
    problems.Require(!tracks.empty(), "tracks", "a sound needs at least one");

    // The two step objects put the reports made during their lifetime under `tracks` and the
    // track's index, which is why the field names below are short.
    const Problems::Step inTracks(problems, "tracks");
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const Problems::Step inTrack(problems, index);
        const SoundTrack& track = tracks[index];
        Require(problems, "gain", track.gain, amount);
        Require(problems, "reverb", track.reverb, share);
        problems.Require(!track.layers.empty(), "layers", "a track needs at least one");
        // The score is read just to find its fault, so that a badly written phrase is reported
        // when the clip is prepared and not when it is played.
        if (const auto fault = ReadScore(track, *this).fault) {
            problems.Report("phrases", *fault);
        }
    }
}

REGISTER_ASSET(AudioClip);

}  // namespace rebloom
