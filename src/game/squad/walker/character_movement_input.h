#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace rebloom {

/// What a character is told to do, in screen directions.
class CharacterInput : public Component {
public:
    virtual float GetHorizontalMovementInput() const = 0;
    virtual float GetVerticalMovementInput() const = 0;
    virtual bool IsJumpKeyPressed() = 0;
};

/// Input that systems write.
class CharacterMovementInput : public CharacterInput {
public:
    float horizontal = 0.0f;
    float vertical = 0.0f;
    /// Cleared when it is read.
    bool isJumpKeyPressed = false;

    float GetHorizontalMovementInput() const override { return horizontal; }
    float GetVerticalMovementInput() const override { return vertical; }
    bool IsJumpKeyPressed() override { return std::exchange(isJumpKeyPressed, false); }
};

}  // namespace rebloom
