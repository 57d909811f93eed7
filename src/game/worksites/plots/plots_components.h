#pragma once

#include "engine/base/ref.h"

namespace rebloom {
class BuildingCell;
class BuildingCellLeaveArea;
}  // namespace rebloom

namespace rebloom::components {

/// A plot on which construction has not started.
struct BuildingCell {
    Ref<rebloom::BuildingCell> value;
};

/// On a plot, until everybody has left it.
struct BuildingCellLeaveArea {
    Ref<rebloom::BuildingCellLeaveArea> value;
};

/// On a character who stood on a new plot, until everybody has left it.
struct CharacterInBuildingCellLeaveArea {
    Ref<rebloom::BuildingCellLeaveArea> value;
};

}  // namespace rebloom::components
