#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// An object that shows once enough of its building is paid. They come in hierarchy order.
class BuildingPart : public Component {
public:
    Curve dropCurve;  // the height above its place
    float dropTime = 0.0f;

    FIELDS(dropCurve, dropTime)

    /// Shows it falling into its place, unless it shows already.
    void DropIn();

private:
    Routine drop();
};

}  // namespace rebloom
