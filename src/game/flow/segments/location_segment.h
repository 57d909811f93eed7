#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class CanvasGroup;
class Collider;
class ExperienceLevel;
class Game;
class Location;
class MeshRenderer;
class ParticleSystem;
class RawImage;
class Text;

/// One place where a segment says which level it needs.
class LocationSegmentRequiredLevelNumber : public Component {
public:
    Ref<Text> requredLevelLabel;
    Ref<CanvasGroup> requredLevelLabelCanvasGroup;

    FIELDS(requredLevelLabel, requredLevelLabelCanvasGroup)
};

class LocationSegmentUnlockEffect : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;

    FIELDS(particleSystems)
};

struct TransformTriangle {
    Ref<Transform> a;
    Ref<Transform> b;
    Ref<Transform> c;

    FIELDS(a, b, c)
};

/// An area that stays fogged and walled off until the player reaches an experience level. Nothing
/// inside it is a target for work until then.
class LocationSegment : public Component {
public:
    ExperienceLevel* requiredLevel = nullptr;
    std::vector<Ref<LocationSegmentUnlockEffect>> onUnlockEffects;
    /// The coloured volume, which shows with the labels as the player comes near.
    Ref<MeshRenderer> gradientCubeMeshRenderer;
    std::vector<Ref<Transform>> borderPoints;
    std::vector<TransformTriangle> borderPoints_triangles;
    float showDistance = 4.0f;
    Curve showCurve = Curve::Linear();
    std::vector<Ref<Collider>> colliders;
    Ref<CanvasGroup> fogCanvasGroup;
    Ref<RawImage> fogRawImage;
    Vec2 fogTextureSpeed{0.0f};
    float cameraAnimationDuration = 1.0f;
    Curve cameraAnimationCurve = Curve::EaseInOut();
    float delayBetween = 0.0f;
    float hideAnimationDuration = 1.0f;
    Curve hideAnimationCurve = Curve::Linear();

    FIELDS(requiredLevel, onUnlockEffects, gradientCubeMeshRenderer, borderPoints,
           borderPoints_triangles, showDistance, showCurve, colliders, fogCanvasGroup, fogRawImage,
           fogTextureSpeed, cameraAnimationDuration, cameraAnimationCurve, delayBetween,
           hideAnimationDuration, hideAnimationCurve)

    bool isUnlocked = false;
    bool isHideAnimationPlaying = false;
    /// How far, 0..1, the camera's look is drawn to `CameraFocus`.
    float cameraPositionInfluence = 0.0f;
    std::vector<Ref<LocationSegmentRequiredLevelNumber>> labels;

    void Init(Location& location);

    /// Unlocks it while the camera comes to watch. A second call does nothing.
    void Hide();
    void HideImmediate();

    /// Seen from above; the edge counts as inside.
    bool IsPointInsideTriangles(Vec3 point) const;
    /// Its first label.
    Vec3 CameraFocus() const { return labels.empty() ? Position() : labels.front()->Position(); }

    void Check(Problems& problems) const override;

private:
    void Update() override;
    void ShowByDistance();
    void UpdateRequiredLevelLabels();
    void SetVolumeAlpha(float alpha);
    void SetRequiredLevelLabelAlpha(float alpha);
    void PlayUnlockEffects();
    void OpenTheWay();
    void HideLooks();
    Routine hide();

    Ref<Game> game;
    Ref<Location> location;
    Color gradientCubeStartColor;
    float lastFrameAlpha = 0.0f;
    RoutineHandle hideAnimation;
};

}  // namespace rebloom
