#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class IUIView;
class Text;

/// Tells how much of the level's wood and rubble is still to be had.
class DevGameCounters : public Component {
public:
    float updateInterval = 0.1f;  // seconds
    Ref<Text> woodTxt;
    Ref<Text> ruinsTxt;

    FIELDS(updateInterval, woodTxt, ruinsTxt)

    Ref<IUIView> devGameView;

private:
    void Update() override;
    void UpdateCounters() const;

    float timer = 0.0f;
};

}  // namespace rebloom
