#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {
class ExtractedResource;
}

namespace rebloom::components {

struct ExtractedResource {
    Ref<rebloom::ExtractedResource> value;
};

/// A reward token on its way from its source to the player, or to the corner of the screen.
struct ExtractedResourceAnimation {
    enum class Stage { Bounce, Stay, Fly };

    float timer = 0.0f;  // of the stage
    float distance = 0.0f;
    Stage stage = Stage::Bounce;
    Vec3 stayPosition{0.0f};
    bool flyToPlayer = false;
    float delay = 0.0f;
};

/// A payment token on its way from the player to `position`.
struct ExtractedResourceFlyToBuildingAnimation {
    float timer = 0.0f;
    Vec3 position{0.0f};
};

}  // namespace rebloom::components
