#pragma once

#include "engine/scene/calls.h"

namespace rebloom {

/// Makes authored calls once, before its first update.
class StartEvent : public Component {
public:
    Calls onStart;

    FIELDS(onStart)

private:
    void Start() override { Invoke(onStart); }
};

}  // namespace rebloom
