#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Activates the analytics service as the scene wakes, before the game counts this launch.
class AnalyticsActivator : public Component {
public:
    std::string apiKey;

    FIELDS(apiKey)

private:
    void Awake() override { Activate(); }

    void Activate();
    bool IsFirstLaunch() const;
};

}  // namespace rebloom
