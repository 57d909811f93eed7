/*
 * Swaps materials in two slots of a renderer according to two remembered values, the ground and
 * the outline. The outline takes precedence on the rim, and a border material returns when it goes
 * off. Without a renderer the values are still remembered.
 */
#include "game/flow/city/city_region_mesh.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/city/city_region.h"

namespace rebloom {

REGISTER_COMPONENT(CityRegionMesh);

void CityRegionMesh::Init(CityRegion& owner) {
    cityRegion = owner;
    meshRenderer = GetComponent<MeshRenderer>();
}

void CityRegionMesh::SetGround(GroundMaterial newGround) {
    if (std::exchange(ground, newGround) == newGround || !meshRenderer) {
        return;
    }
    const bool isHealed = ground == GroundMaterial::healed;
    meshRenderer->SetMaterial(groundMaterialIndex,
                              isHealed ? healedGroundMaterial : burnedGroundMaterial);
    Material* border = isHealed ? healedBorderMaterial : burnedBorderMaterial;
    // While outlined, the rim keeps the outline material and only the ground slot changes look.
    meshRenderer->SetMaterial(outlineMaterialIndex, outline ? outlineMaterial : border);
}

void CityRegionMesh::SetOutline(bool isOn) {
    if (std::exchange(outline, isOn) == isOn || !meshRenderer) {
        return;
    }
    // Before Init there is no region to ask, and the burned border is used.
    const bool isComplete = cityRegion && cityRegion->IsComplete();
    Material* border = isComplete ? healedBorderMaterial : burnedBorderMaterial;
    meshRenderer->SetMaterial(outlineMaterialIndex, outline ? outlineMaterial : border);
}

}  // namespace rebloom
