/*
 * Enters a light in the `Stage` while it is enabled, and packs its values for drawing, with the
 * intensity multiplied into the colour.
 */
#include "engine/render/light.h"

#include "engine/render/stage.h"

namespace rebloom {

REGISTER_COMPONENT(Light);

Sunlight Light::GetSunlight() const {
    return {Object().Forward(), (color * intensity).WithAlpha(1.0f), shadeTint, shadowColor};
}

void Light::OnEnable() {
    GetScene().Get<Stage>().lights.Add(*this);
}

void Light::OnDisable() {
    GetScene().Get<Stage>().lights.Remove(*this);
}

}  // namespace rebloom
