#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Whatever a phone's store or publisher wants started once, at launch.
class MobileRuntime : public Component {
public:
    virtual void Initialize() = 0;
};

}  // namespace rebloom
