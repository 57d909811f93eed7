#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class DrawList;

/// Darkens the corners of the world's picture, under the interface.
class Vignette : public Component {
public:
    /// The opacity in the very corners, 0..1.
    float amount = 0.25f;
    /// How far in from the corners it reaches, as a share of the way to the centre.
    float softness = 0.45f;
    Color color{0.17f, 0.18f, 0.26f};

    FIELDS(amount, softness, color)

    void Paint(Vec2 screenSize, DrawList& screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rebloom
