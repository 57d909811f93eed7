#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// The root of a character's model, beside its animator.
class CharacterSkin : public Component {
public:
    Ref<Transform> woodminerToolParent;
    Ref<Transform> builderToolParent;

    FIELDS(woodminerToolParent, builderToolParent)

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
