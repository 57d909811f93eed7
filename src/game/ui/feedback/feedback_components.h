#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class OutlineEffect;

namespace components {

/// From the first frame in which an outline is asked for, until it has faded out.
struct Outline {
    Ref<OutlineEffect> outline;
};

}  // namespace components
}  // namespace rebloom
