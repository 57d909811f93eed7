#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class CityRegion;
class Material;
class MeshRenderer;

enum class GroundMaterial { burned = 0, healed = 10 };
ENUM_NAMES(GroundMaterial, burned, healed)

/// Dresses the renderer on its object: one material slot is a region's ground, one its rim.
class CityRegionMesh : public Component {
public:
    int outlineMaterialIndex = 1;
    int groundMaterialIndex = 0;
    Material* healedGroundMaterial = nullptr;
    Material* healedBorderMaterial = nullptr;
    Material* burnedGroundMaterial = nullptr;
    Material* burnedBorderMaterial = nullptr;
    Material* outlineMaterial = nullptr;
    bool outline = false;
    GroundMaterial ground = GroundMaterial::burned;

    FIELDS(outlineMaterialIndex, groundMaterialIndex, healedGroundMaterial, healedBorderMaterial,
           burnedGroundMaterial, burnedBorderMaterial, outlineMaterial, outline, ground)

    void Init(CityRegion& owner);
    /// Until a value differs from the one held, the renderer keeps the materials it has.
    void SetGround(GroundMaterial newGround);
    /// Off, the rim follows whether the region is complete rather than its ground.
    void SetOutline(bool isOn);

private:
    Ref<CityRegion> cityRegion;
    Ref<MeshRenderer> meshRenderer;
};

}  // namespace rebloom
