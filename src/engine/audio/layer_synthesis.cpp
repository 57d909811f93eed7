/*
 * Renders one layer of a note sample by sample: an oscillator makes the wave, a filter colours it,
 * and an envelope and a pan gain scale it before it is added to the buffer. Pitch and cutoff are
 * worked out once per short block and handed over through `Tune`, while the envelope is worked out
 * for every sample. Oscillator and filter carry state from sample to sample, so each call makes a
 * fresh pair and tunes it before the first sample.
 */
#include "engine/audio/layer_synthesis.h"

#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/audio/notes.h"

namespace rebloom {
namespace {

constexpr float sampleTime = 1.0f / sampleRate;
// Holds a step to 0.45 turns at most, so that the two rounded stretches in `Saw`, each one step
// wide, cannot overlap.
constexpr float highestPitch = 0.45f * sampleRate;
constexpr std::size_t samplesPerTuning = 16;  // pitch and filter move in steps too short to hear

float SineOfTurns(float turns) {
    return std::sin(2.0f * pi * turns);
}

/// Falls from 1 at the start to exactly 0 after `duration`, quickly at first.
float Dying(float time, float duration) {
    constexpr float floor = 0.001f;
    // The exponential alone would end at `floor`, so the next line shifts and stretches it to end
    // at 0. Halfway through, the result is about 0.03.
    const float fall = std::exp(std::log(floor) * std::min(time / duration, 1.0f));
    return (fall - floor) / (1.0f - floor);
}

/// The value at `time` on the straight lines through points spread evenly over `duration`.
float Along(const std::vector<float>& points, float time, float duration) {
    if (points.empty()) {
        return 0.0f;
    }
    const std::size_t last = points.size() - 1;
    // With three points, a quarter of the way along gives position 0.5, midway between the first
    // two. When `index` reaches `last`, the `min` below keeps the second point in range.
    const float position = Fraction(time, duration) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(position);
    return Lerp(points[index], points[std::min(index + 1, last)],
                position - static_cast<float>(index));
}

// A layer with sustain lasts as long as the note and then its release. Any other rings for its own
// time, whatever the note's length.
float Duration(const SoundLayer& layer, const Note& note) {
    return layer.sustain > 0.0f ? note.length + layer.release
                                : layer.attack + layer.hold + layer.decay;
}

float Loudness(const SoundLayer& layer, const Note& note, float time) {
    const float decaying = std::max(time - layer.attack - layer.hold, 0.0f);
    float level =
        Fraction(time, layer.attack) * Lerp(layer.sustain, 1.0f, Dying(decaying, layer.decay));
    if (layer.sustain > 0.0f && time > note.length) {
        // The release scales whatever level the envelope has at that time and begins at a factor
        // of 1, so the sound does not jump when the note ends.
        level *= Dying(time - note.length, layer.release);
    }
    if (layer.tremolo.depth > 0.0f) {
        // The factor swings between 1 - depth and 1, so tremolo only takes loudness away.
        level *=
            1.0f - layer.tremolo.depth * 0.5f * (1.0f - SineOfTurns(layer.tremolo.rate * time));
    }
    return level;
}

float Pitch(const SoundLayer& layer, const Note& note, float time) {
    const float semitones = Along(layer.bend, time, layer.bendTime) +
                            layer.vibrato.depth * SineOfTurns(layer.vibrato.rate * time);
    // A layer with a pitch of its own ignores the note's.
    const float base = layer.hertz > 0.0f ? layer.hertz : note.hertz;
    return std::min(base * layer.ratio * std::exp2(semitones / 12.0f), highestPitch);
}

class Oscillator {
public:
    Oscillator(const SoundLayer& layer, std::uint32_t seed) : layer(layer), noise(seed) {}

    void Tune(float hertz, float time) {
        step = hertz * sampleTime;
        // Dividing by 2 pi turns a depth in radians into turns, the unit of the phases.
        modulation = layer.modulator.depth / (2.0f * pi) * Dying(time, layer.modulator.decay);
    }

    float Next() {
        const float bent = modulation > 0.0f ? modulation * SineOfTurns(modulatorPhase) : 0.0f;
        const float value = Shape(Wrapped(phase + bent));
        // The phases run on through a change of pitch, so the wave does not jump, and wrapping
        // them keeps a float's precision on long notes.
        phase = Wrapped(phase + step);
        modulatorPhase = Wrapped(modulatorPhase + step * layer.modulator.ratio);
        return value;
    }

private:
    static float Wrapped(float turns) { return turns - std::floor(turns); }

    float Shape(float turns) {
        switch (layer.wave) {
            case Wave::sine:
                return SineOfTurns(turns);
            case Wave::triangle:
                return 1.0f - 4.0f * std::abs(Wrapped(turns + 0.25f) - 0.5f);
            case Wave::saw:
                return Saw(Wrapped(turns + 0.5f));
            case Wave::square:
                // Two saws half a turn apart differ by 1 in the first half turn and by -1 in the
                // second, and each brings its own rounded jump.
                return Saw(Wrapped(turns + 0.5f)) - Saw(turns);
            case Wave::noise:
                return 2.0f * static_cast<float>(noise()) / float{1u << 31} - 1.0f;
        }
        return 0.0f;
    }

    /// The jump is rounded over a sample on each side; a sharp one would alias into a whine.
    float Saw(float turns) const {
        // Just after the jump the ramp is at -1 and `after` adds 1; just before it the ramp is at
        // 1 and `before` takes 1 away. Both sides so meet at 0. `step` must not be 0 here.
        const float after = std::max(1.0f - turns / step, 0.0f);
        const float before = std::max(1.0f - (1.0f - turns) / step, 0.0f);
        return 2.0f * turns - 1.0f + after * after - before * before;
    }

    const SoundLayer& layer;
    std::minstd_rand noise;
    float phase = 0.0f;
    float modulatorPhase = 0.0f;
    float step = 0.0f;
    float modulation = 0.0f;
};

/// A state-variable filter with trapezoidal integrators, which stays stable while it sweeps.
class Filter {
public:
    explicit Filter(const SoundFilter& recipe) : recipe(recipe), damping(1.0f / recipe.resonance) {}

    void Tune(float time) {
        // The tangent makes up for the way the integrators squeeze high frequencies. The cutoff
        // has to stay below half of `sampleRate`, where the tangent has its pole.
        tangent = std::tan(pi * Along(recipe.cutoff, time, recipe.time) * sampleTime);
        scale = 1.0f / (1.0f + tangent * (tangent + damping));
    }

    float operator()(float input) {
        if (recipe.cutoff.empty()) {
            return input;
        }
        // Both outputs are solved from the old states, so the states may only move on after `low`
        // is known.
        const float band = scale * (bandState + tangent * (input - lowState));
        const float low = lowState + tangent * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
        switch (recipe.kind) {
            case FilterKind::lowPass:
                return low;
            case FilterKind::bandPass:
                // The damping cancels the gain of the resonance, which leaves the centre of the
                // band at 1.
                return damping * band;
            case FilterKind::highPass:
                return input - damping * band - low;
        }
        return input;
    }

private:
    const SoundFilter& recipe;
    float damping;
    float tangent = 0.0f;
    float scale = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

}  // namespace

void AddLayer(const SoundLayer& layer, const Note& note, std::uint32_t noiseSeed, Samples& into) {
    const std::size_t first = SampleCount(layer.start);
    const std::size_t count = SampleCount(Duration(layer, note));
    into.resize(std::max(into.size(), first + count));

    // The squares of the two gains add up to the same for each pan from -1 to 1, so a sound keeps
    // its power as it moves: 0 gives 1 and 1, and 1 gives 0 and about 1.41.
    const Vec2 gain = layer.gain * Vec2(std::sqrt(1.0f - layer.pan), std::sqrt(1.0f + layer.pan));
    Oscillator oscillator(layer, noiseSeed);
    Filter filter(layer.filter);
    for (std::size_t index = 0; index < count; ++index) {
        // Time counts from the start of the layer, not of the note, so a layer that starts late
        // also ends late.
        const float time = static_cast<float>(index) * sampleTime;
        if (index % samplesPerTuning == 0) {
            oscillator.Tune(Pitch(layer, note, time), time);
            filter.Tune(time);
        }
        into[first + index] += gain * (filter(oscillator.Next()) * Loudness(layer, note, time));
    }
}

}  // namespace rebloom
