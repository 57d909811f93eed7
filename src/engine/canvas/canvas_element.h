#pragma once

#include <optional>

#include "engine/canvas/rect.h"
#include "engine/scene/component.h"

namespace rebloom {

class RectTransform;

/// What an interface object takes over from the objects above it.
struct Inherited {
    /// The nearest box: an object without one of its own shares its parent's.
    const RectTransform* box = nullptr;
    float alpha = 1.0f;
    float grey = 0.0f;
    bool isInteractable = true;
    bool takesPointer = true;
    /// The object is a canvas that is drawn apart from the one around it.
    bool isLiftedOut = false;
    /// In screen pixels; none in the world.
    std::optional<Rect> clip;

    void ClipTo(const Rect& pixels);
};

/// Base of every component that a canvas looks at while it draws or searches its objects.
class CanvasElement : public Component {
public:
    /// The box of this object, or of the nearest one above it. Fatal without any.
    RectTransform& Box() const;

    /// Changes what this object and its branch inherit.
    virtual void Pass(Inherited&) const {}
};

/// Fades a branch as one, and decides whether it answers the pointer. At alpha 0 it does not.
class CanvasGroup : public CanvasElement {
public:
    float alpha = 1.0f;
    /// Off: its controls still stop the pointer, but do nothing.
    bool interactable = true;
    /// Off: the pointer passes through to what lies behind.
    bool blocksPointer = true;

    FIELDS(alpha, interactable, blocksPointer)

    void Pass(Inherited& inherited) const override;
};

/// Drains the colour from a branch: the look of a disabled button.
class GreyOut : public CanvasElement {
public:
    float effectFactor = 0.0f;  // 0..1

    FIELDS(effectFactor)

    void Pass(Inherited& inherited) const override;
};

/// Keeps a branch of a screen canvas, for the eye and the pointer, inside this object's box.
class Clip : public CanvasElement {
public:
    void Pass(Inherited& inherited) const override;
};

}  // namespace rebloom
