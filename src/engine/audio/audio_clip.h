#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

/// Sounds are recipes, not recordings. docs/sound.md describes how to write them.
namespace rebloom {

enum class Wave { sine, triangle, saw, square, noise };
ENUM_NAMES(Wave, sine, triangle, saw, square, noise)

enum class FilterKind { lowPass, bandPass, highPass };
ENUM_NAMES(FilterKind, lowPass, bandPass, highPass)

struct SoundFilter {
    FilterKind kind = FilterKind::lowPass;
    std::vector<float> cutoff;  // hertz, spread evenly over `time`; none switches the filter off
    float time = 0.1f;
    float resonance = 0.7f;

    FIELDS(kind, cutoff, time, resonance)

    void Prepare(Problems& problems) const;
};

/// A regular swing of pitch (in semitones) or of loudness (0..1).
struct Wobble {
    float rate = 5.0f;  // hertz
    float depth = 0.0f;

    FIELDS(rate, depth)
};

/// A second sine that bends the phase of the first, for bells, wood and metal.
struct Modulator {
    float ratio = 1.0f;
    float depth = 0.0f;  // radians
    float decay = 1.0f;  // seconds to die away

    FIELDS(ratio, depth, decay)

    void Prepare(Problems& problems) const;
};

/// One oscillator with its envelope and filter. Times are seconds.
struct SoundLayer {
    Wave wave = Wave::sine;
    float hertz = 0.0f;       // a fixed pitch; 0 follows the note
    float ratio = 1.0f;       // multiplies the pitch
    std::vector<float> bend;  // semitones, spread evenly over `bendTime`
    float bendTime = 0.1f;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 is left, 1 is right
    float start = 0.0f;
    float attack = 0.003f;
    float hold = 0.0f;
    float decay = 0.2f;
    float sustain = 0.0f;  // above 0, the layer stays at this level until its note ends
    float release = 0.1f;
    SoundFilter filter;
    Modulator modulator;
    Wobble vibrato;
    Wobble tremolo;

    FIELDS(wave, hertz, ratio, bend, bendTime, gain, pan, start, attack, hold, decay, sustain,
           release, filter, modulator, vibrato, tremolo)

    void Prepare(Problems& problems) const;
};

struct Phrase {
    std::vector<int> at{0};  // the bars at which it is played
    std::vector<std::string> bars;

    FIELDS(at, bars)
};

/// An instrument and what it plays. Without phrases it sounds once, at the start.
struct SoundTrack {
    std::string name;  // for the reader
    float gain = 1.0f;
    float reverb = 0.0f;  // the share sent into the room
    std::vector<SoundLayer> layers;
    std::vector<Phrase> phrases;

    FIELDS(name, gain, reverb, layers, phrases)
};

class AudioClip : public Asset {
public:
    float length = 0.5f;  // seconds
    float peak = 0.5f;    // the loudest sample is brought to this, 0..1
    bool isLoop = false;  // what rings past the end is heard at the start
    float barLength = 1.0f;
    float roomDecay = 0.8f;  // seconds for the reverberation to die away
    std::vector<SoundTrack> tracks;

    FIELDS(length, peak, isLoop, barLength, roomDecay, tracks)

private:
    void Prepare(Problems& problems) override;
};

}  // namespace rebloom
