#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Animator;
class RectTransformMover;
class Text;

/// One panel of a comic: it slides in, and then plays its animation.
class ComicFrame : public Component {
public:
    Ref<RectTransformMover> mover;
    /// Has the state "animation".
    Ref<Animator> frameAnimator;
    float showDuration = 0.25f;
    float animationDuration = 1.0f;
    bool hasAnimation = false;

    FIELDS(mover, frameAnimator, showDuration, animationDuration, hasAnimation)

    float GetLength() const { return showDuration + animationDuration; }
    void SampleWithTime(float time) { SampleWithNormalizedTime(Fraction(time, GetLength())); }
    void SampleWithNormalizedTime(float normalizedTime);
    void SampleAtZero() { SampleWithNormalizedTime(0.0f); }
    void SampleAtOne() { SampleWithNormalizedTime(1.0f); }
    void ResetFrame() { SampleAtOne(); }

    void Check(Problems& problems) const override;
};

/// A caption that is typed out as its frame's animation raises `progress`.
class ComicText : public Component {
public:
    Ref<Text> text;
    std::string localizationKey;
    float progress = 0.0f;

    FIELDS(text, localizationKey, progress)

private:
    void Awake() override;
    void LateUpdate() override;

    std::string textValue;
    std::optional<float> prevProgress;
};

}  // namespace rebloom
