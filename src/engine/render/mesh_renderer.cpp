/*
 * Enters a renderer in the `Stage` while it is enabled, picks the material for each slot and
 * measures what is visible. The model decides how many slots there are; `materials` only replaces
 * some of them.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/render/stage.h"

namespace rebloom {

REGISTER_COMPONENT(MeshRenderer);

int MeshRenderer::SlotCount() const {
    return model ? static_cast<int>(model->Materials().size()) : 0;
}

// Without a model there are no slots, so the check on the range also keeps the null model from
// being read.
Material* MeshRenderer::GetMaterial(int slot) const {
    if (slot < 0 || slot >= SlotCount()) {
        return nullptr;
    }
    const bool isReplaced = slot < std::ssize(materials) && materials[slot];
    return isReplaced ? materials[slot] : model->Materials()[slot];
}

void MeshRenderer::SetMaterial(int slot, Material* material) {
    if (slot < 0 || slot >= SlotCount()) {
        LogError("{} has no material slot {}", Object().name, slot);
        return;
    }
    // Fills new entries with null, which leaves the model's own materials in those slots, and
    // drops entries beyond the model's slots. Setting a null material therefore undoes a
    // replacement.
    materials.resize(SlotCount());
    materials[slot] = material;
}

Bounds MeshRenderer::WorldBounds() const {
    return model ? model->GetMesh().bounds.Transformed(Object().WorldMatrix()) : Bounds{};
}

void MeshRenderer::OnEnable() {
    GetScene().Get<Stage>().meshRenderers.Add(*this);
}

void MeshRenderer::OnDisable() {
    GetScene().Get<Stage>().meshRenderers.Remove(*this);
}

std::vector<MeshRenderer*> VisibleRenderers(const SceneObject& object) {
    std::vector<MeshRenderer*> renderers = object.FindAll<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* renderer) {
        return !renderer->IsEnabled() || !renderer->model;
    });
    return renderers;
}

Bounds VisibleBounds(const SceneObject& object, const Mat4& worldToSpace) {
    Bounds all;
    for (const MeshRenderer* renderer : VisibleRenderers(object)) {
        const Bounds part = renderer->model->GetMesh().bounds.Transformed(
            worldToSpace * renderer->Object().WorldMatrix());
        // The corners must agree on all three axes for a part to be left out, so a flat model
        // still counts.
        if (part.min != part.max) {  // not scaled to nothing
            all.Add(part);
        }
    }
    return all;
}

}  // namespace rebloom
