#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Image;
class RectTransformMover;
class Text;

/// A fill with its percentage.
class ProgressBar : public Component {
public:
    Ref<RectTransformMover> mover;
    Ref<Text> valueTxt;
    Ref<Image> mask;
    float currentValue = 0.0f;
    float animationDuration = 0.5f;
    /// For a bar whose owner writes the fill and the label itself.
    bool ignoreUpdateValue = false;

    FIELDS(mover, valueTxt, mask, currentValue, animationDuration, ignoreUpdateValue)

    /// Clamps to 0..1. Unless instant, it fills from the last value in scaled time.
    void UpdateValue(float newValue, bool instantUpdate);

private:
    void ShowValue(float value);
    Routine fill(float from, float to);

    RoutineHandle runningFill;
};

/// A label that shows a share as a whole percentage.
class ProcentProgressText : public Component {
public:
    Ref<Text> target;

    FIELDS(target)

    void SetProgress(float value);
};

/// "0%" to "100%", rounded down.
std::string PercentText(float share);

}  // namespace rebloom
