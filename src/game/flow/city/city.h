#pragma once

#include "engine/scene/component.h"
#include "game/core/camera_settings.h"

namespace rebloom {

class Level;

/// The root of a city's map.
class City : public Component {
public:
    CameraSettings cameraSettings;

    FIELDS(cameraSettings)

    /// The level of every region, inactive ones included. A template can be asked too.
    std::vector<Level*> RegionLevels() const;
};

}  // namespace rebloom
