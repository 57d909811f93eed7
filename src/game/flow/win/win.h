#pragma once

#include "engine/scene/component.h"
#include "game/core/camera_settings.h"

namespace rebloom {

class Game;
class Graphic;
class Light;
class Material;

/// A place on a gradient that drifts toward the one that the level's progress asks for.
struct ColorProgression {
    Gradient mainColor;
    /// From the level's progress to a place on the gradients.
    Curve colorCurve = Curve::Linear();
    float speed = 0.5f;  // per second

    FIELDS(mainColor, colorCurve, speed)

    float targetColorLocation = 0.0f;
    float currentColorLocation = 0.0f;

    void Advance(float seconds);
    void Reset();
};

/// Decides when a level is won, and heals its colours on the way there.
class Win : public Component {
public:
    struct MaterialParameters : ColorProgression {
        Material* material = nullptr;
        Gradient shadeColor;

        FIELDS_AFTER(ColorProgression, material, shadeColor)

        void Apply() const;
    };

    struct GraphicParameters : ColorProgression {
        Ref<Graphic> targetGraphic;

        FIELDS_AFTER(ColorProgression, targetGraphic)

        void Apply() const;
    };

    struct LightParameters {
        Ref<Light> light;
        float intensity = 1.0f;  // once the level is won

        FIELDS(light, intensity)

        float defaultIntensity = 1.0f;
    };

    CameraSettings cameraSettings;
    std::vector<MaterialParameters> materials;
    std::vector<GraphicParameters> uiGraphics;
    std::vector<LightParameters> lights;
    float animateLightsDuration = 2.0f;

    FIELDS(cameraSettings, materials, uiGraphics, lights, animateLightsDuration)

    /// The level is playable: true from its start until a win begins.
    bool allow = false;

    void Init(Game& owner);

    /// Starts the win if every ruin carries a finished building.
    bool Check();
    /// Refused while the player is dead or a switch is running.
    bool InitiateWin();
    void DevWin();

    void SetMaterialsColorPosition(float progress);
    void SetUiGraphicsColorPosition(float progress);
    void ResetMaterials();
    void ResetUIGraphics();
    void ResetLights() { SetLights(0.0f); }
    RoutineHandle AnimateLights(float duration);

private:
    void Update() override;
    bool CanBegin() const;
    void SetLights(float brightening);
    Routine animateLights(float duration);

    Ref<Game> game;
};

}  // namespace rebloom
