/*
 * Lets world queries find the headquarters by its building's entity.
 */
#pragma once

#include "engine/base/ref.h"

namespace rebloom {
class BuildingHeadquarter;
}

namespace rebloom::components {

struct BuildingHeadquarter {
    Ref<rebloom::BuildingHeadquarter> value;
};

}  // namespace rebloom::components
