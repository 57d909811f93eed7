#pragma once

#include <optional>

#include "engine/base/ref.h"

namespace rebloom {
class Tree;
}

namespace rebloom::components {

struct Tree {
    Ref<rebloom::Tree> value;
};

/// The tree names an experience level from which it regrows at once.
struct TreeFollowsExperience {};

/// Somebody has claimed the tree in this frame.
struct TreeIsClaimed {};

/// Damage that waits to be applied.
struct TreeDamage {
    int value = 0;
};

/// The shake after a hit.
struct TreeDamageAnimation {
    float timer = 0.0f;
};

/// The wait of a felled tree before it regrows.
struct TreeAutoRegenerationTimer {
    float value = 0.0f;
    std::optional<float> customRegenerationDelay;
};

/// A tree coming back part by part.
struct TreeRegenerateAnimation {
    float timer = 0.0f;
    int treePartIdx = -1;  // the part that is growing, if any
    float delay = 0.0f;
};

/// One swing of an axe, on the character who makes it.
struct CharacterAttackTreeAnimation {
    float progress = 0.0f;
    bool wasHit = false;
};

}  // namespace rebloom::components
