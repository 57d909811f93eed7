#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class RectTransform;

/// What a pulsation's offsets are shares of.
enum class AmplitudeType { WidthAndHeight, OnlyWidth, OnlyHeight };
ENUM_NAMES(AmplitudeType, WidthAndHeight, OnlyWidth, OnlyHeight)

/// Keeps a box pulsing in scale and place, also while the game is paused.
class UIPulsation : public Component {
public:
    using AmplitudeType = rebloom::AmplitudeType;

    Ref<RectTransform> rectTransform;
    Vec2 originalPos{0.0f};
    /// Pulses in scale only.
    bool ignoreOriginalPos = false;
    bool setOriginalPosOnEnable = false;
    Curve animationCurveX;
    Curve animationCurveY;
    Curve scaleCurve;
    /// While that one is active, this one runs `desyncOffset` of a period ahead of it.
    Ref<UIPulsation> desync;
    float desyncOffset = 0.0f;
    float amplitudeX = 0.1f;
    float amplitudeY = 0.1f;
    float amplitudeScale = 0.1f;
    AmplitudeType amplitudeType = AmplitudeType::WidthAndHeight;
    float speedX = 1.0f;
    float speedY = 1.0f;
    float speedScale = 1.0f;

    FIELDS(rectTransform, originalPos, ignoreOriginalPos, setOriginalPosOnEnable, animationCurveX,
           animationCurveY, scaleCurve, desync, desyncOffset, amplitudeX, amplitudeY,
           amplitudeScale, amplitudeType, speedX, speedY, speedScale)

    void SetAmplitudeScale(float value) { amplitudeScale = value; }

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void AdvanceTimers();
    Vec2 OffsetUnit() const;

    Vec3 timers{0.0f};  // of x, y and the scale, each 0..1
};

}  // namespace rebloom
