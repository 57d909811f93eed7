/*
 * Reduces a template's tree to the components that make up its appearance, by testing each against
 * a fixed list of types and destroying the others. Inactive objects are stripped as well.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_element.h"
#include "engine/particles/particle_system.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline_effect.h"
#include "engine/render/vignette.h"
#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"
#include "game/ui/localization/localized.h"
#include "game/ui/root/rect_transform_mover.h"

namespace rebloom {

// Derived types match too, so a listed base class covers all its kinds.
template <class... Types>
bool IsOneOf(const Component& component) {
    return (dynamic_cast<const Types*>(&component) || ...);
}

/// Strips a copied template, before it enters a scene, of all that needs a running game.
inline void KeepOnlyLooks(SceneObject& root, bool keepsComics = false) {
    for (Component* component : root.FindAll<Component>(Search::IncludeInactive)) {
        if (keepsComics && IsOneOf<Comic, ComicFrame, ComicText, RectTransformMover>(*component)) {
            continue;
        }
        // A list of what stays, not of what goes: a new visual component outside these types is
        // removed until it is added here.
        if (!IsOneOf<MeshRenderer, BlobShadow, OutlineEffect, Light, Vignette, Animator,
                     ParticleSystem, CanvasElement, LanguageSubscriber>(*component)) {
            component->DestroyComponent();
        }
    }
}

}  // namespace rebloom
