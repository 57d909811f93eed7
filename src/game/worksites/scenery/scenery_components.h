/*
 * Lets an entity carry a reference to the `rebloom::OverrideColors` of the same name.
 */
#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class OverrideColors;

namespace components {

struct OverrideColors {
    Ref<rebloom::OverrideColors> value;
};

}  // namespace components
}  // namespace rebloom
