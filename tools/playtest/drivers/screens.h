#pragma once

#include <string_view>

namespace rebloom {

class Button;
class Game;

/// What the player is looking at.
struct Screen {
    std::string_view name;
    /// The button that leads on toward play; none where there is only waiting, and in play itself.
    const Button* wayOn = nullptr;

    bool IsPlay() const { return name == "play"; }
    /// Between two screens: a fade, or a scene that plays by itself.
    bool IsSwitch() const { return name == "switch"; }
    bool IsMap() const { return name == "map"; }
    bool IsUpgrades() const { return name == "upgrades"; }
    bool IsWin() const { return name == "win"; }
};

/// The screen in front of all others.
Screen FrontScreen(const Game& game);

}  // namespace rebloom
