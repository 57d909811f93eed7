#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

/// Keys by their place on the keyboard, so that W, A, S and D steer in every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Right, Left, Down, Up,
    Enter, Escape, Backspace, Tab, Space, Delete, Home, End,
    Count
};
// clang-format on

struct PointerEvent {
    /// `Cancel` ends a press without a click.
    enum class Type { Down, Move, Up, Cancel };

    Type type;
    Vec2 position;
};

/// The player's one pointer, the keys and the screen. A window, a test or a bot feeds it at any
/// time; what was fed shows from the next `BeginFrame` on, and holds still for that frame.
/// Positions are pixels from the bottom left.
class Input {
public:
    static constexpr Vec2 defaultScreenSize{540.0f, 960.0f};

    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    /// Positive notches scroll up.
    void TurnWheel(float notches);
    /// A key that repeats is pressed again without a release.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view utf8);
    /// Losing focus cancels the press and lets go of every key.
    void SetFocus(bool focused);
    /// Shows at once. An empty size, as of a minimised window, is ignored.
    void Resize(Vec2 pixels);

    /// For whatever covers the game: meanwhile no key shows, and afterwards those still held do.
    void WithholdKeys(bool withheld) { areKeysWithheld = withheld; }

    void BeginFrame();

    Vec2 ScreenSize() const { return screenSize; }
    bool HasFocus() const { return shown.hasFocus; }
    Vec2 PointerPosition() const { return shown.pointerPosition; }
    bool IsPointerHeld() const { return shown.isPointerHeld; }
    /// In order; a quick tap has its `Down` and its `Up` in one frame.
    std::span<const PointerEvent> PointerEvents() const { return shown.pointerEvents; }
    float Wheel() const { return shown.wheel; }
    bool IsHeld(Key key) const { return shown.heldKeys[static_cast<size_t>(key)]; }
    bool WasPressed(Key key) const { return shown.pressedKeys[static_cast<size_t>(key)]; }
    /// In order, with a '\b' for each backspace.
    const std::string& TypedText() const { return shown.typedText; }

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    struct State {
        bool hasFocus = true;
        bool isPointerHeld = false;
        Vec2 pointerPosition{0.0f};
        Keys heldKeys;

        std::vector<PointerEvent> pointerEvents;
        float wheel = 0.0f;
        Keys pressedKeys;
        std::string typedText;
    };

    void AddPointerEvent(PointerEvent::Type type, Vec2 position);

    Vec2 screenSize = defaultScreenSize;
    bool areKeysWithheld = false;
    State fed;
    State shown;
};

}  // namespace rebloom
