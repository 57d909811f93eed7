#pragma once

#include "engine/base/math.h"

namespace rebloom {

class Button;
class Game;
class Input;

/// Whether a tap would reach the button now. False for none.
bool CanTap(const Button* button);

/// The one finger on the screen.
class Thumb {
public:
    explicit Thumb(const Game& game);

    /// Drags the stick fully toward a direction in the world, and keeps holding it.
    void Steer(Vec3 direction);
    void LetGo();
    /// Does nothing for a button that is out of reach.
    void Tap(const Button& button);
    /// Taps where the camera shows that point.
    void TapInWorld(Vec3 point);

private:
    void TapAt(Vec2 pixel);

    const Game& game;
    Input& input;
    Vec2 stickCenter{0.0f};
};

}  // namespace rebloom
