/*
 * Turns the components listed in a scene's stage into the triangle lists of one picture. Compose
 * empties the lists, takes the first camera, the first light and the screen size, and adds models,
 * shadows and outlines only if there is a camera. Models and shadows get the same view and
 * sunlight, so that they agree. The vignette and the painters follow, with or without a camera.
 */
#include "engine/render/frame.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/render/vignette.h"
#include "engine/window/input.h"

namespace rebloom {
namespace {

/// How far from its object a blob shadow can fall.
constexpr float shadowReach = 8.0f;

}  // namespace

void Frame::Compose(const Scene& scene) {
    const Stage& stage = scene.Get<Stage>();
    const Camera* camera = stage.cameras.First();
    const Light* light = stage.lights.First();
    size = scene.Get<Input>().ScreenSize();
    // Painters need a view even when no camera is enabled, so a default one at the origin stands
    // in.
    const View view = camera ? camera->GetView() : View(Vec3(0.0f), Yaw(0.0f), Lens{}, size);
    const Sunlight sun = light ? light->GetSunlight() : Sunlight{};

    Clear();
    worldToClip = view.WorldToClip();
    background = camera ? camera->backgroundColor : colors::black;
    if (camera) {
        AddModels(stage, view, sun);
        AddShadows(stage, view, sun);
        AddOutlines(stage, view);
    }
    // The screen list is drawn in the order of adding, so whatever the painters put on the screen
    // lies over the vignette.
    if (const Vignette* vignette = stage.vignettes.First()) {
        vignette->Paint(size, screen);
    }
    for (Painter* painter : stage.painters) {
        painter->Paint({view, world, screen});
    }
}

bool Frame::HasWorld() const {
    // Shadows alone don't count, since they only tint the surfaces they fall on.
    return !surfaces.Vertices().empty() || !outlines.empty() || !world.Indices().empty();
}

void Frame::Clear() {
    items.clear();
    surfaces.Clear();
    shadows.Clear();
    outlines.clear();
    world.Clear();
    screen.Clear();
}

// The camera looks down, so height stands in for nearness: opaque things go from the top down,
// which spares hidden pixels, and blended things from the bottom up.
void Frame::AddModels(const Stage& stage, const View& view, const Sunlight& sun) {
    for (const MeshRenderer* renderer : stage.meshRenderers) {
        const Bounds bounds = renderer->WorldBounds();
        // The empty test comes first because an empty box has its min above its max, and so no
        // usable centre or size.
        if (bounds.IsEmpty() || !view.MaySee(bounds)) {
            continue;
        }
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            const Material* material = renderer->GetMaterial(slot);
            if (material && material->blend != Blend::opaque) {
                items.push_back({{nullptr, bounds.max.y}, renderer, slot});
            } else {
                const Picture* texture = material ? material->texture : nullptr;
                items.push_back({{texture, -bounds.max.y}, renderer, slot});
            }
        }
    }
    std::ranges::stable_sort(items, {}, &Item::rank);
    for (const Item& item : items) {
        surfaces.Add(*item.renderer, item.slot, view, sun);
    }
}

void Frame::AddShadows(const Stage& stage, const View& view, const Sunlight& sun) {
    for (const BlobShadow* shadow : stage.shadows) {
        // This test needs only a position, and so spares out-of-sight objects the measuring of
        // their visible bounds in Caster.
        if (view.MaySee(shadow->Position(), shadowReach)) {
            if (const std::optional<ShadowCaster> caster = shadow->Caster()) {
                caster->Paint(view, sun, shadows);
            }
        }
    }
    for (const MeshRenderer* renderer : stage.meshRenderers) {
        if (!renderer->model) {
            continue;
        }
        // The caster is a copy, so placing it in the world leaves the one in the model's assembly
        // as it was for other renderers.
        for (ShadowCaster caster : renderer->model->GetAssembly().shadows) {
            caster.placement = renderer->Object().WorldMatrix() * caster.placement;
            caster.Paint(view, sun, shadows);
        }
    }
}

void Frame::AddOutlines(const Stage& stage, const View& view) {
    for (const OutlineEffect* effect : stage.outlines) {
        // A fully transparent effect adds no entry, which also keeps it from making HasWorld true.
        if (effect->color.a > 0.0f) {
            Outline& outline = outlines.emplace_back(Outline{effect->mode});
            effect->Paint(view, outline.mask, outline.line);
        }
    }
}

}  // namespace rebloom
