#pragma once

#include <optional>

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class OffScreenIndicator;
class TutorialArrowGroup;

/// One stop of a level's trail: hidden, then waiting, then shown until the squad reaches it.
class TutorialArrow : public Component {
public:
    Ref<Transform> modelTr;
    Curve animationCurve;     // the model's height over 0..2
    float spawnDelay = 2.0f;  // seconds
    float animationAmplitude = 0.5f;
    float animationSpeed = 3.0f;
    float triggerRadius = 4.0f;

    FIELDS(modelTr, animationCurve, spawnDelay, animationAmplitude, animationSpeed, triggerRadius)

    Ref<TutorialArrowGroup> group;
    Ref<OffScreenIndicator> offScreenIndicator;
    bool isTriggered = false;
    Entity entityId;

    void Init(TutorialArrowGroup& owner);
    void RemoveEntity();

    /// Starts, or restarts, its wait to be shown.
    void SpawnDelay(std::optional<float> customDelay = std::nullopt);
    bool IsShown() const { return modelTr->Object().IsActiveSelf(); }
    /// Switches the model, and with it the indicator.
    void SetShown(bool shown);
    void Bob(float seconds);
    /// Hides it for good, stores the progress and hands over to the next arrow of the trail.
    void Reach();

    /// -1 without a group.
    int IndexInGroup() const;

    void Check(Problems& problems) const override;

private:
    float animationTimer = 0.0f;
};

}  // namespace rebloom
