#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Tells the social service when the game starts, and each time it returns to the foreground.
class SocialManager : public Component {
private:
    void Awake() override { Activate(); }
    void Update() override;

    void Activate();
    void InitCallback();

    bool isInForeground = true;
};

}  // namespace rebloom
