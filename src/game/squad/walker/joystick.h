#pragma once

#include "engine/canvas/pointer_handler.h"

namespace rebloom {

class Image;
class RectTransform;

/// The stick that appears wherever a drag on its object begins.
class Joystick : public PointerHandler {
public:
    /// Any deflection counts as a full one in `joystickValue`.
    bool normalized = false;
    /// The knob's travel, in canvas units.
    float maxRange = 0.0f;
    /// Its local scale is the canvas's pixels per unit. Without it, the joystick's own scale is.
    Ref<RectTransform> canvasScaler;
    Ref<RectTransform> touchBackgroundRect;
    Ref<Image> touchBackgroundImg;
    Ref<RectTransform> touchStickRect;
    Ref<Image> touchStickImg;
    /// Movement follows `acceleration`, which changes by `accelerationSpeed` a second.
    bool useAcceleration = false;
    float accelerationSpeed = 0.0f;

    FIELDS(normalized, maxRange, canvasScaler, touchBackgroundRect, touchBackgroundImg,
           touchStickRect, touchStickImg, useAcceleration, accelerationSpeed)

    bool isDrag = false;
    /// At most 1 long; zero while there is no drag.
    Vec2 joystickValue;
    /// The last deflection, never normalised; it stays after the release.
    Vec2 lastJoystickValue;
    /// Rises to 1 while the player steers, and falls to 0 otherwise.
    float acceleration = 0.0f;

    /// These keys give no direction: they keep the player going the last way.
    bool isWasdKeyDown() const;
    /// Whether the player has taken the leader in hand.
    bool IsSteering() const { return isDrag || isWasdKeyDown(); }
    /// What the leader is to do, in screen directions.
    Vec2 MovementInput() const;

private:
    void Check(Problems& problems) const override;
    void Awake() override { ShowStick(false); }
    void Update() override;
    void OnDisable() override;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    Vec2 PixelsPerUnit() const;
    void ShowStick(bool shown);
    void Release();

    Vec2 beginDragPosition;  // in pixels
};

}  // namespace rebloom
