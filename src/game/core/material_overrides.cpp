/*
 * Copies the fields of each component into the properties of its object's renderer, replacing what
 * was set there before.
 */
#include "game/core/material_overrides.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"

namespace rebloom {

REGISTER_COMPONENT(MPB_Textures);
REGISTER_COMPONENT(MPB_TilingAndOffset);

void MPB_Textures::Update() {
    // Looked up anew in each frame, so the renderer may come or go; without one nothing happens.
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) {
        for (const TextureData& entry : textures) {
            renderer->properties.SetTexture(entry.name, entry.texture);
        }
        renderer->properties.color = color;
    }
}

void MPB_TilingAndOffset::Update() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) {
        renderer->properties.tilingAndOffset = tilingAndOffset;
    }
}

}  // namespace rebloom
