#pragma once

#include "engine/canvas/canvas.h"

/// The one traversal behind drawing, hit-testing and probing.
namespace rebloom {

inline CanvasElement* AsRunningElement(Component& component) {
    return component.IsRunning() ? dynamic_cast<CanvasElement*>(&component) : nullptr;
}

/// Applies an object's own elements to what it inherits.
inline void PassThrough(const SceneObject& object, Inherited& inherited) {
    for (const auto& component : object.Components()) {
        if (const CanvasElement* element = AsRunningElement(*component)) {
            element->Pass(inherited);
        }
    }
}

/// What reaches an object from its canvas down, its own elements included.
inline Inherited InheritedAt(const SceneObject& object, const Canvas& root,
                             const Inherited& start) {
    Inherited inherited =
        &object == &root.Object() ? start : InheritedAt(*object.Parent(), root, start);
    PassThrough(object, inherited);
    return inherited;
}

template <class Visit>
void WalkBranch(const SceneObject& object, const Inherited& inherited, const Visit& visit) {
    if (inherited.alpha <= 0.0f) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (CanvasElement* element = AsRunningElement(*component)) {
            visit(*element, inherited);
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) {
            Inherited below = inherited;
            below.isLiftedOut = false;
            PassThrough(*child, below);
            if (!below.isLiftedOut) {
                WalkBranch(*child, below, visit);
            }
        }
    }
}

/// Calls `visit(element, inherited)` for what a canvas shows, from back to front. Branches that
/// are inactive, unseen or drawn apart are not entered.
template <class Visit>
void WalkCanvas(const Canvas& canvas, std::optional<Rect> clip, const Visit& visit) {
    WalkBranch(canvas.Object(), InheritedAt(canvas.Object(), canvas.Root(), {.clip = clip}), visit);
}

}  // namespace rebloom
