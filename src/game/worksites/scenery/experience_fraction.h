#pragma once

namespace rebloom {

class Location;

/// How far the player's experience has come between two bounds, 0..1, following gains smoothly.
class ExperienceFraction {
public:
    /// Moves on by one frame at `speed` a second, and answers where it is. The first call jumps
    /// straight to the target, which is 0 when the bounds are equal.
    float Follow(const Location& location, int minPoints, int maxPoints, float speed);

private:
    bool isFirstUpdate = true;
    float current = 0.0f;
};

}  // namespace rebloom
