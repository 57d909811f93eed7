#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// The whole `Check` of a component that follows every one of its references without looking.
void RequireEveryField(const Component& component, Problems& problems);

}  // namespace rebloom
