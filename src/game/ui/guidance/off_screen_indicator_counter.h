#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Text;
class UIPulsation;

/// A number on an indicator, which shows from one value on and pulses from another.
class OffScreenIndicatorCounter : public Component {
public:
    int activationValue = 1;
    /// Shown while it is enabled, and authored as hidden.
    std::vector<Ref<SceneObject>> activateObjects;
    Ref<Text> valueText;
    bool dontSetText = true;
    /// Optional.
    Ref<UIPulsation> pulsation;
    int pulsationActivation = 3;

    FIELDS(activationValue, activateObjects, valueText, dontSetText, pulsation, pulsationActivation)

    /// Written by whoever has something to count.
    int currentValue = 0;

private:
    void Update() override;

    int prevValue = 0;
};

}  // namespace rebloom
