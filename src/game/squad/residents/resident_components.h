#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class Building;
class Resident;
class ResidentGroup;

namespace components {

struct Resident {
    Ref<rebloom::Resident> value;
};

struct ResidentGroup {
    Ref<rebloom::ResidentGroup> value;
};

/// On a character that is walking into a building, along its `residentsPath`.
struct ResidentSettlement {
    Ref<rebloom::Building> building;
    int currentPointIndex = 0;
};

}  // namespace components
}  // namespace rebloom
