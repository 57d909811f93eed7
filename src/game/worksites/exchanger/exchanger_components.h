/*
 * Lets world queries find exchangers by the entity of their building.
 */
#pragma once

#include "engine/base/ref.h"

namespace rebloom {
class BuildingExchanger;
}

namespace rebloom::components {

struct BuildingExchanger {
    Ref<rebloom::BuildingExchanger> value;
};

}  // namespace rebloom::components
