/*
 * Starts the win once the ruins are rebuilt, and drives the colours and lights that go with
 * progress. Outside callers set a target for the colours, and Update moves them toward it frame by
 * frame, while the lights are set directly by a timed routine. Init must run before the checks,
 * which use the game it stores.
 */
#include "game/flow/win/win.h"

#include "engine/canvas/graphic.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/game_player_death.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

void AimAll(auto& progressions, float progress) {
    for (ColorProgression& progression : progressions) {
        progression.targetColorLocation = progress;
    }
}

void AdvanceAll(auto& progressions, float seconds) {
    for (auto& progression : progressions) {
        progression.Advance(seconds);
        progression.Apply();
    }
}

void ResetAll(auto& progressions) {
    for (auto& progression : progressions) {
        progression.Reset();
        progression.Apply();
    }
}

}  // namespace

REGISTER_COMPONENT(Win);

void ColorProgression::Advance(float seconds) {
    // The curve is applied to the target and not to the current place, so the drift keeps an even
    // pace. With a linear curve, a speed of 0.5 and a target of 0.25, a start from 0 arrives after
    // half a second.
    const float goal = colorCurve(Clamp01(targetColorLocation));
    currentColorLocation = Clamp01(MoveTowards(currentColorLocation, goal, speed * seconds));
}

void ColorProgression::Reset() {
    targetColorLocation = 0.0f;
    // Jumps to where the curve puts zero progress, which need not be 0. Otherwise the colours
    // would start drifting right after a reset.
    currentColorLocation = Clamp01(colorCurve(0.0f));
}

void Win::MaterialParameters::Apply() const {
    if (material) {
        material->color = mainColor(currentColorLocation);
        material->colorDim = shadeColor(currentColorLocation);
    }
}

void Win::GraphicParameters::Apply() const {
    if (targetGraphic) {
        targetGraphic->color = mainColor(currentColorLocation);
    }
}

void Win::Init(Game& owner) {
    LogInfo("Win.Init()");
    game = owner;
    // Entries without a light are dropped here because SetLights uses each light unchecked. The
    // intensity found now becomes the value that ResetLights returns to, so it must be read before
    // any brightening.
    std::erase_if(lights, [](const LightParameters& entry) { return !entry.light; });
    for (LightParameters& entry : lights) {
        entry.defaultIntensity = entry.light->intensity;
    }
}

bool Win::Check() {
    const Ref<Location> location = game->locations->loadedLocation;
    const auto isRebuilt = [](const Ref<Ruins>& ruins) { return ruins->IsBuildingFinished(); };
    // A location with an empty list of ruins counts as rebuilt. InitiateWin comes last, so it runs
    // just when the other conditions hold.
    return location && std::ranges::all_of(location->ruins, isRebuilt) && InitiateWin();
}

bool Win::InitiateWin() {
    if (!CanBegin() || game->playerDeath->isPlayerDead) {
        return false;
    }
    // Cleared before the transition is started, so that another check cannot begin a second win.
    allow = false;
    game->gameTransitions->ToWinTransition();
    return true;
}

void Win::DevWin() {
    // Skips both the ruins and the death check, but still needs a loaded, playable level and no
    // running switch.
    if (CanBegin()) {
        allow = false;
        game->gameTransitions->ToDevWinTransition();
    }
}

bool Win::CanBegin() const {
    return allow && game->locations->loadedLocation && !game->gameTransitions->IsSwitching();
}

void Win::SetMaterialsColorPosition(float progress) {
    AimAll(materials, progress);
}
void Win::SetUiGraphicsColorPosition(float progress) {
    AimAll(uiGraphics, progress);
}
void Win::ResetMaterials() {
    ResetAll(materials);
}
void Win::ResetUIGraphics() {
    ResetAll(uiGraphics);
}

RoutineHandle Win::AnimateLights(float duration) {
    return StartRoutine(animateLights(duration));
}

Routine Win::animateLights(float duration) {
    co_await Over(duration, [this](float t) { SetLights(t); });
}

void Win::SetLights(float brightening) {
    for (const LightParameters& entry : lights) {
        // With a default of 1 and a won intensity of 3, a brightening of 0.5 gives 2, and 0
        // restores the default.
        entry.light->intensity = Lerp(entry.defaultIntensity, entry.intensity, brightening);
    }
}

void Win::Update() {
    if (game) {
        AdvanceAll(materials, GetTime().delta);
        AdvanceAll(uiGraphics, GetTime().delta);
    }
}

}  // namespace rebloom
