#pragma once

#include <vector>

#include "engine/data/fields.h"

namespace rebloom {

/// The keyed values of one property, of one to four numbers each, over a clip's phase 0..1.
class Track {
public:
    struct Key {
        float phase = 0.0f;
        Vec4 value{0.0f};
    };

    /// Must be called before sampling. A looping track runs from its last key on into its first.
    void FitCurves(bool loops);
    /// The value at a phase in 0..1. A track of single numbers gives its number four times.
    Vec4 operator()(float phase) const;

private:
    friend struct Codec<Track>;

    /// A key of the fitted curves, which all pass their keys at the same phases.
    struct Fitted {
        float phase = 0.0f;
        Vec4 value{0.0f};
        Vec4 inTangent{0.0f};
        Vec4 outTangent{0.0f};
    };

    std::vector<Key> keys;
    int width = 1;
    bool isStraight = false;
    std::vector<Fitted> fitted;  // empty when every number holds still
    Vec4 held{0.0f};             // the numbers that hold still, and 0 for the others
    glm::bvec4 isHeld{true};
};

DECLARE_CODEC(Track);

}  // namespace rebloom
