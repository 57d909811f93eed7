#include "game/flow/city/city_region_mesh.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace rebloom {

REGISTER_COMPONENT(CityRegionMesh);

void CityRegionMesh::SetGround(GroundMaterial newGround) {
    ground = newGround;
    ApplyMaterials();
}

void CityRegionMesh::SetOutline(bool isOn) {
    outline = isOn;
    ApplyMaterials();
}

void CityRegionMesh::ApplyMaterials() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) {
        const bool isHealed = ground == GroundMaterial::healed;
        Material* border = isHealed ? healedBorderMaterial : burnedBorderMaterial;
        renderer->SetMaterial(groundMaterialIndex,
                              isHealed ? healedGroundMaterial : burnedGroundMaterial);
        renderer->SetMaterial(outlineMaterialIndex, outline ? outlineMaterial : border);
    }
}

}  // namespace rebloom
