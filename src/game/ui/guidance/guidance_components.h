#pragma once

#include <optional>

#include "engine/base/ref.h"

namespace rebloom {

class OffScreenIndicator;
class TutorialArrow;
class TutorialArrowGroup;

namespace components {

struct TutorialArrow {
    Ref<rebloom::TutorialArrow> value;
};

struct TutorialArrowGroup {
    Ref<rebloom::TutorialArrowGroup> value;
};

/// The arrow is next on the trail, and waits to be shown.
struct TutorialArrowSpawnDelay {
    float timer = 0.0f;
    std::optional<float> customDelay;  // in place of the arrow's own
};

struct OffScreenIndicator {
    Ref<rebloom::OffScreenIndicator> value;
};

}  // namespace components
}  // namespace rebloom
