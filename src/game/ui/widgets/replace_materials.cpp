/*
 * Goes through the material slots of a branch's renderers and swaps those that match a configured
 * pair, from `Start` or on request.
 */
#include "game/ui/widgets/replace_materials.h"

#include "engine/render/mesh_renderer.h"

namespace rebloom {

REGISTER_COMPONENT(ReplaceMaterials);

void ReplaceMaterials::Replace() {
    for (MeshRenderer* renderer : Object().FindAll<MeshRenderer>(Search::IncludeInactive)) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            const Material* current = renderer->GetMaterial(slot);
            const auto pair = std::ranges::find_if(replaceMaterials, [&](const auto& candidate) {
                // Half-filled pairs are skipped, so a missing `to` cannot blank a slot and a
                // missing `from` cannot match an empty one.
                return candidate.from && candidate.to && candidate.from == current;
            });
            if (pair != replaceMaterials.end()) {
                renderer->SetMaterial(slot, pair->to);
            }
        }
    }
}

void ReplaceMaterials::Start() {
    if (replaceOnStart) {
        Replace();
    }
}

}  // namespace rebloom
