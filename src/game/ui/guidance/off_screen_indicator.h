#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class Image;
class OffScreenIndicatorCounter;
class OffScreenIndicators;
class RectTransform;
class Sight;

/// A pin that stands over its target, and waits at the screen's edge while the target is beyond it.
class OffScreenIndicator : public Component {
public:
    /// Optional.
    Ref<OffScreenIndicatorCounter> counter;
    /// From the target's point on the screen to the pin's tip, in canvas units.
    Vec2 offsetWhileVisible{0.0f};
    bool disableWhileVisible = false;
    /// What is switched on and off.
    Ref<SceneObject> view;
    /// What is placed and turned. Unturned it points right, with its tip at the pivot.
    Ref<RectTransform> rect;
    /// The pin's face. It turns with the pin, and reads upright while the pin points down, as it
    /// does over a target in sight.
    Ref<Image> image;

    FIELDS(counter, offsetWhileVisible, disableWhileVisible, view, rect, image)

    Ref<Transform> customTarget;
    bool disableAlways = false;
    bool isHeadquarterIndicator = false;
    Entity entityId;

    void Init(OffScreenIndicators& manager);
    void Destroy();

    /// `screenBounds` is how far from the screen's centre it may go, in pixels. False, and hidden,
    /// when the target is gone.
    bool SetPosition(const Transform* target, const Sight& camera, Vec2 screenBounds);

    void Check(Problems& problems) const override;

private:
    bool isInsideOfLockedLocationSegment(const Transform& target) const;
    void PointAlong(Vec2 direction, Vec2 tip);

    Ref<OffScreenIndicators> offScreenIndicators;
};

}  // namespace rebloom
