/*
 * Reports a model that lacks the parts which the skin change and tool creation dereference without
 * a test: both tool parents and the animator.
 */
#include "game/squad/characters/character_skin.h"

#include "engine/animation/animator.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterSkin);

void CharacterSkin::Check(Problems& problems) const {
    problems.Require(woodminerToolParent != nullptr, "woodminerToolParent", "is needed");
    problems.Require(builderToolParent != nullptr, "builderToolParent", "is needed");
    if (!GetComponent<Animator>()) {
        problems.Report("needs an animator on its object");
    }
}

}  // namespace rebloom
