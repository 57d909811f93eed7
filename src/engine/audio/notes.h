#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rebloom {

class AudioClip;
struct SoundTrack;

struct Note {
    float hertz = 0.0f;
    double start = 0.0;  // seconds into the clip
    float length = 0.0f;
    float strength = 1.0f;
};

struct Score {
    std::vector<Note> notes;
    std::optional<std::string> fault;
};

/// Turns a track's phrases into timed notes. A bar is divided evenly among its words: a pitch
/// ("C4", "F#5", "Bb2"), a chord ("C4+E4"), a hit ("x"), a tie ("-") or a rest ("."). A word in
/// brackets is played softly.
Score ReadScore(const SoundTrack& track, const AudioClip& clip);

}  // namespace rebloom
