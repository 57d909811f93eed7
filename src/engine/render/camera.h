#pragma once

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace rebloom {

/// Looks along its object's z axis. Screen points are those of `View`.
class Camera : public Component {
public:
    float fieldOfView = Lens{}.fieldOfView;
    float nearClip = Lens{}.nearClip;
    float farClip = Lens{}.farClip;
    Color backgroundColor{0.54f, 0.50f, 0.46f};

    FIELDS(fieldOfView, nearClip, farClip, backgroundColor)

    /// The camera that the scene is drawn through, or null.
    static Camera* Main(const Scene& scene);

    /// What it sees now, for drawing.
    View GetView() const;
    /// Where it stands now, for carrying points between the world and the screen: far cheaper than
    /// the view, and kept until the camera moves or its screen or field of view changes.
    Sight GetSight() const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return GetSight().WorldToScreenPoint(point); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return GetSight().ScreenToWorldPoint(point); }
    Ray ScreenPointToRay(Vec2 point) const { return GetSight().ScreenPointToRay(point); }

    void Check(Problems& problems) const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { sight.reset(); }

    /// The last sight taken while running, until the camera moves.
    mutable std::optional<Sight> sight;
    mutable float sightFieldOfView = 0.0f;
};

}  // namespace rebloom
