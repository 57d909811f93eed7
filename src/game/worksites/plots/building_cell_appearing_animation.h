#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class BuildingCell;

/// Grows a new plot's models one after another, and then shows its price.
class BuildingCellAppearingAnimation : public Component {
public:
    Curve animationCurve = Curve::Linear();
    float animationDurationPerObject = 0.25f;
    float delayBetweenAnimations = 0.25f;

    FIELDS(animationCurve, animationDurationPerObject, delayBetweenAnimations)

    void StartAnimation(BuildingCell& buildingCell);
    bool IsPlaying() const { return playing.IsRunning(); }

private:
    Routine appear(Ref<BuildingCell> buildingCell);

    RoutineHandle playing;
};

}  // namespace rebloom
