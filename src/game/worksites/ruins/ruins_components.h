#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {
class Ruins;
class RuinsPiece;
class RuinsPieceFallingAbility;
}  // namespace rebloom

namespace rebloom::components {

struct Ruins {
    Ref<rebloom::Ruins> value;
};

struct RuinsPiece {
    Ref<rebloom::RuinsPiece> value;
};

struct RuinsPieceFallingAbility {
    Ref<rebloom::RuinsPieceFallingAbility> value;
};

/// One swing at a piece, on the character who makes it.
struct CharacterCleaningRuinsAnimation {
    float progress = 0.0f;
    Ref<rebloom::RuinsPiece> ruinsPiece;
    Vec3 ruinsPiecePosition{0.0f};  // where it lay when the swing began
    bool wasThrow = false;
};

/// A piece bouncing away from its heap, on an entity of its own.
struct RuinsPieceCleaningAnimation {
    Ref<rebloom::RuinsPiece> ruinsPiece;
    float progress = 0.0f;
    Vec3 startPosition{0.0f};
    Vec3 startScale{1.0f};
    Vec3 direction{0.0f};
    float spinSpeed = 0.0f;
    float bouncePower = 0.0f;
    float distance = 0.0f;
    bool bounceSoundWasPlayed = false;
};

/// A cleared piece on its way to the player, on an entity of its own.
struct RuinsPieceFlyAnimation {
    Ref<rebloom::RuinsPiece> ruinsPiece;
    float delay = 0.0f;  // waited so far
    float progress = 0.0f;
    Vec3 startPosition{0.0f};
    Vec3 startScale{1.0f};
};

}  // namespace rebloom::components
