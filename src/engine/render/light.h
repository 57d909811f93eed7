#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Sunlight as a frame is drawn with it. A scene without a `Light` gets these values.
struct Sunlight {
    Vec3 direction = Euler({50.0f, 56.0f, 0.0f}) * axis::forward;
    Color color{1.0f, 0.99f, 0.96f};
    Color shadeTint{0.66f, 0.67f, 0.84f};
    Color shadowColor{0.69f, 0.73f, 0.85f};
};

/// The sun. It shines along its object's z axis.
class Light : public Component {
public:
    Color color = Sunlight{}.color;
    float intensity = 1.0f;
    /// Multiplies the sides that face away from it.
    Color shadeTint = Sunlight{}.shadeTint;
    /// Multiplies the ground under the blob shadows.
    Color shadowColor = Sunlight{}.shadowColor;

    FIELDS(color, intensity, shadeTint, shadowColor)

    Sunlight GetSunlight() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rebloom
