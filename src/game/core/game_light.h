/*
 * Holds the reference to the sun, which has to be set.
 */
#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Light;

class GameLight : public Component {
public:
    Ref<Light> sun;

    FIELDS(sun)

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
