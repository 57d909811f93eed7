/*
 * Wraps references to the leader, follower and layer control objects as components, so that
 * systems can filter entities by them.
 */
#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class CharacterFollowerAbility;
class CharacterLayerControl;
class CharacterLeaderAbility;

namespace components {

struct CharacterLeaderAbility {
    Ref<rebloom::CharacterLeaderAbility> value;
};

struct CharacterFollowerAbility {
    Ref<rebloom::CharacterFollowerAbility> value;
};

struct CharacterLayerControl {
    Ref<rebloom::CharacterLayerControl> value;
};

}  // namespace components
}  // namespace rebloom
