#pragma once

#include "engine/render/shadow_caster.h"
#include "engine/scene/component.h"

namespace rebloom {

/// Lays a soft shadow on the ground under all that is visible on its object and below it.
class BlobShadow : public Component {
public:
    Footprint footprint = Footprint::round;
    /// Scales the footprint.
    float size = 0.85f;
    float opacity = 1.0f;
    /// A fixed width, height and depth, standing on the object, in place of what is visible: for a
    /// thing whose limbs would make its shadow twitch.
    std::optional<Vec3> body;

    FIELDS(footprint, size, opacity, body)

    /// Nothing while nothing is visible.
    std::optional<ShadowCaster> Caster() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rebloom
