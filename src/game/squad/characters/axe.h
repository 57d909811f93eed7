#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// The root of the woodminers' tool.
class Axe : public Component {
public:
    /// Chips fly at this height.
    Ref<Transform> bladePosition;

    FIELDS(bladePosition)
};

}  // namespace rebloom
