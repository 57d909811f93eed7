#pragma once

#include "engine/data/fields.h"

namespace rebloom {

/// How the camera frames its target: from how far, turned by `x` degrees and raised by `y`.
struct CameraSettings {
    float distance = 30.0f;
    float x = 0.0f;
    float y = 50.0f;

    FIELDS(distance, x, y)
};

/// A number that several owners share by pointing at it.
struct FloatValue {
    float value = 0.0f;

    FIELDS(value)
};

}  // namespace rebloom
