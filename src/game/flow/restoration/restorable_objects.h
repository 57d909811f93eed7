#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class ExperienceLevel;
class Game;
class Location;

/// A piece of scenery that heals with its level.
class ILocationRestorableObject {
public:
    virtual bool IsRestored() const = 0;
    /// With its animation; nothing when it is restored already.
    virtual void Restore() = 0;
    virtual void RestoreImmediate() = 0;
    virtual void StopRestoringAnimation() = 0;
    virtual void ResetRestorableObject() = 0;

protected:
    ~ILocationRestorableObject() = default;
};

/// Scenery that restores by itself once the player reaches its experience level, if it has one.
class RestorableScenery : public Component, public ILocationRestorableObject {
public:
    ExperienceLevel* requiredExperienceLevel = nullptr;
    float delayBeforeRestore = 2.0f;
    /// The scale of the model that appears.
    Curve animationCurve = Curve::Linear();
    float animationDuration = 1.0f;

    FIELDS(requiredExperienceLevel, delayBeforeRestore, animationCurve, animationDuration)

    virtual void Init(Location& location);
    void CheckCurrentExperienceLevelImmediate();

    bool IsRestored() const override { return isRestored; }
    void Restore() override;
    void RestoreImmediate() override;
    void StopRestoringAnimation() override { animation.Stop(); }
    void ResetRestorableObject() override;

protected:
    virtual bool IsDue() const;
    Routine grow(Ref<SceneObject> model, float duration);

    Ref<Game> game;

private:
    virtual void ShowLook(bool isWhole) = 0;
    virtual Routine changeLook() = 0;

    void Update() override;
    Routine restore();

    bool isRestored = false;
    RoutineHandle animation;
};

/// An empty frame in which a poster pops up.
class Billboard : public RestorableScenery {
public:
    Ref<SceneObject> restoredBillboard;

    FIELDS_AFTER(RestorableScenery, restoredBillboard)

    void Init(Location& location) override;

private:
    bool IsDue() const override;
    void ShowLook(bool isWhole) override;
    Routine changeLook() override { return grow(restoredBillboard, animationDuration); }
};

/// A wreck that shrinks away for its mended self. Either model may be missing.
class LocationRuinedObject : public RestorableScenery {
public:
    Ref<SceneObject> ruined;
    Ref<SceneObject> restored;

    FIELDS_AFTER(RestorableScenery, ruined, restored)

private:
    void ShowLook(bool isWhole) override;
    Routine changeLook() override;
};

}  // namespace rebloom
