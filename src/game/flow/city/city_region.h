#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Level;

/// The part of a city's map that stands for one level.
class CityRegion : public Component {
public:
    Level* level = nullptr;
    /// Open from the start.
    bool initialRegion = false;
    /// The regions that this one opens.
    std::vector<Ref<CityRegion>> nearestRegions;

    FIELDS(level, initialRegion, nearestRegions)
};

}  // namespace rebloom
