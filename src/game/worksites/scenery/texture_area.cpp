/*
 * Scales a patch of ground along with experience, while its segments write their own tiling and
 * colour to their renderers. `TextureArea::Init` comes first: before it the area stays at its size
 * and its segments have no link to it.
 */
#include "game/worksites/scenery/texture_area.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/game_damage.h"
#include "game/flow/location/location.h"

namespace rebloom {

REGISTER_ASSET(TextureAreaLightingParameters);
REGISTER_COMPONENT(TextureAreas);
REGISTER_COMPONENT(TextureAreaSegment);
REGISTER_COMPONENT(TextureAreaDamage);
REGISTER_COMPONENT(TextureAreaHealing);
REGISTER_COMPONENT(TextureArea);

void TextureAreaSegment::Update() {
    // Looked up on first need, and tried again at each update while it is missing.
    if (!meshRenderer) {
        meshRenderer = GetComponent<MeshRenderer>();
    }
    if (meshRenderer) {
        meshRenderer->properties.SetFloat("_TexScale_1", textureSize);
        meshRenderer->properties.SetColor("_Color", color);
    }
}

void TextureArea::Init(Location& owner) {
    location = owner;
    // Inactive segments count too, so one that is switched on later already knows its area.
    for (TextureAreaSegment* segment :
         Object().FindAll<TextureAreaSegment>(Search::IncludeInactive)) {
        segment->textureArea = this;
    }
    textureAreaDamage = GetComponent<TextureAreaDamage>();
    textureAreaHealing = GetComponent<TextureAreaHealing>();
}

void TextureArea::Update() {
    if (!location) {
        return;
    }
    // With scales of 1 and 3, a `t` of 0.25 gives 1.5.
    const float t = fraction.Follow(*location, minExpPoints, maxExpPoints, scaleSpeed);
    // Setting an unchanged scale would still have its colliders rebuilt.
    if (const Vec3 scale = Lerp(startScale, endScale, t); scale != Object().LocalScale()) {
        Object().SetLocalScale(scale);
    }
}

}  // namespace rebloom
