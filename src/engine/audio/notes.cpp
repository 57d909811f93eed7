/*
 * Parses the text of a track's phrases into notes with a pitch, a start, a length and a strength.
 * Each phrase is read once as if it began the clip, and its notes are then copied to every bar
 * where it is placed. The first fault ends the reading and comes back with no notes at all.
 */
#include "engine/audio/notes.h"

#include <cmath>
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/text.h"

namespace rebloom {
namespace {

constexpr float concertPitch = 440.0f;  // A4, and the pitch of a hit
constexpr float softStrength = 0.55f;

std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words = Split(text, separator);
    // Drops the empty pieces, so extra spaces do not count as steps of a bar, and `PitchOf` can
    // rely on a name having a first character.
    std::erase(words, "");
    return words;
}

std::optional<float> PitchOf(std::string_view name) {
    if (name == "x") {
        return concertPitch;
    }
    // A letter's index is its distance from C in semitones, and the underscores stand for the
    // black keys: E is 4 and F is 5.
    constexpr std::string_view scale = "C_D_EF_G_A_B";
    const std::size_t step = name.front() == '_' ? scale.npos : scale.find(name.front());
    // In a name of one letter this is the letter itself, which lands far above 8 and is refused
    // below.
    const int octave = name.back() - '0';
    const std::string_view sign = name.substr(1, name.size() - 2);
    if (step == scale.npos || octave < 0 || octave > 8 ||
        !(sign.empty() || sign == "#" || sign == "b")) {
        return std::nullopt;
    }
    // A is at index 9, so "C4" gives -9, about 261.6 Hz, and "F#5" gives 12 + 5 - 9 + 1 = 9, about
    // 740 Hz.
    const int fromA4 =
        (octave - 4) * 12 + static_cast<int>(step) - 9 + (sign == "#") - (sign == "b");
    return concertPitch * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

/// Reads a phrase as if it stood at the start of the clip.
Score ReadPhrase(const Phrase& phrase, float barLength) {
    Score score;
    // It is not reset at a bar line, so a tie can carry a note into the next bar.
    std::size_t firstSounding = 0;  // the notes from here on are those that a tie lengthens
    for (std::size_t bar = 0; bar < phrase.bars.size(); ++bar) {
        const std::vector<std::string_view> words = Words(phrase.bars[bar], ' ');
        for (std::size_t index = 0; index < words.size(); ++index) {
            const float step = barLength / static_cast<float>(words.size());
            std::string_view word = words[index];
            if (word == "-") {
                for (Note& note : std::span(score.notes).subspan(firstSounding)) {
                    note.length += step;
                }
                continue;
            }
            // Moves on before the test for a rest, so a tie after a rest finds no notes and
            // lengthens the silence. With a bar of 2 seconds, "C4 - . E4" gives C4 one second and
            // starts E4 at 1.5.
            firstSounding = score.notes.size();
            if (word == ".") {
                continue;
            }
            const bool isSoft = word.starts_with('(') && word.ends_with(')');
            word = isSoft ? word.substr(1, word.size() - 2) : word;
            for (const std::string_view name : Words(word, '+')) {
                const std::optional<float> hertz = PitchOf(name);
                if (!hertz) {
                    return {{}, fmt::format("\"{}\" is not a note", name)};
                }
                const double start = double{barLength} * bar + double{step} * index;
                score.notes.push_back({*hertz, start, step, isSoft ? softStrength : 1.0f});
            }
        }
    }
    return score;
}

}  // namespace

Score ReadScore(const SoundTrack& track, const AudioClip& clip) {
    if (track.phrases.empty()) {
        // A track without phrases plays a single hit, one bar long, at the start.
        return {{Note{.hertz = concertPitch, .length = clip.barLength}}};
    }
    Score score;
    for (const Phrase& phrase : track.phrases) {
        const Score once = ReadPhrase(phrase, clip.barLength);
        if (once.fault) {
            return once;
        }
        for (const int bar : phrase.at) {
            for (Note note : once.notes) {
                note.start += double{clip.barLength} * bar;
                // Only the start has to lie within the clip; a note may ring on past the end.
                if (note.start < 0.0 || note.start >= clip.length) {
                    return {{}, fmt::format("the phrase at bar {} does not fit the length", bar)};
                }
                score.notes.push_back(note);
            }
        }
    }
    return score;
}

}  // namespace rebloom
