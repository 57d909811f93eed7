#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/ecs/entity.h"

namespace rebloom {

class CharacterRescueAbility;

namespace components {

struct CharacterRescueAbility {
    Ref<rebloom::CharacterRescueAbility> value;
};

/// On a rescuer while it drags a resident from `startPosition` to `destination`.
struct CharacterRescueProcess {
    Entity rescueTargetEntity;
    Vec3 destination{0.0f};
    Vec3 startPosition{0.0f};
};

/// On the resident that is being dragged.
struct CharacterBeingRescued {
    Entity rescuerEntity;
};

}  // namespace components
}  // namespace rebloom
