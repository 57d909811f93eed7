#pragma once

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace rebloom {

class Model;

/// Draws a model where its object stands.
class MeshRenderer : public Component {
public:
    Model* model = nullptr;
    /// By slot. An empty or missing entry leaves the model's own material there.
    std::vector<Material*> materials;
    /// Overrides the values of all its materials, for this renderer alone.
    MaterialProperties properties;

    FIELDS(model, materials, properties)

    int SlotCount() const;
    /// The shared material that the slot is drawn with; null for plain model colours.
    Material* GetMaterial(int slot = 0) const;
    void SetMaterial(int slot, Material* material);

    /// Empty without a model.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The renderers on the object and below it that are switched on and have a model.
std::vector<MeshRenderer*> VisibleRenderers(const SceneObject& object);
/// The box round those, in the space that `worldToSpace` leads to.
Bounds VisibleBounds(const SceneObject& object, const Mat4& worldToSpace = Mat4(1.0f));

}  // namespace rebloom
