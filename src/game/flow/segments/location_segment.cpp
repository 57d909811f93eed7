/*
 * Keeps an area closed until its level is reached, then opens it with a staged animation. While it
 * is locked, `Update` fades the volume and labels by the player's distance and checks the level.
 * Once that is reached, `Hide` sets `isUnlocked`, which ends the distance fading and leaves the
 * looks to the `hide` routine. The routine opens the way, draws the camera in, fades the looks out
 * and lets the camera go. `HideImmediate` jumps to the same end state from any point, even in the
 * middle of the routine.
 */
#include "game/flow/segments/location_segment.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/experience/game_experience.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/outline_geometry.h"
#include "game/flow/location/location.h"
#include "game/flow/segments/wall_look.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/ui/localization/localization_manager.h"

namespace rebloom {
namespace {

constexpr std::string_view requiredLevelTextKey = "3";

}  // namespace

REGISTER_COMPONENT(LocationSegmentRequiredLevelNumber);
REGISTER_COMPONENT(LocationSegmentUnlockEffect);
REGISTER_COMPONENT(LocationSegment);

void LocationSegment::Init(Location& owner) {
    location = owner;
    game = owner.game;
    // Inactive labels are included, so that they have the right text and alpha if they are shown
    // later.
    labels = Object().Collect<LocationSegmentRequiredLevelNumber>(Search::IncludeInactive);
    if (const Material* material = gradientCubeMeshRenderer->GetMaterial()) {
        // The fades start from this colour, white when the material has none. Its alpha is the
        // volume's full strength.
        gradientCubeStartColor = material->color.value_or(colors::white);
    }
    game->localization->onLocalizationChanged.Add(this,
                                                  &LocationSegment::UpdateRequiredLevelLabels);
    UpdateRequiredLevelLabels();
}

void LocationSegment::Hide() {
    if (!isUnlocked) {
        // Set before the routine starts: from here on `Update` neither calls `Hide` again nor
        // overwrites the alphas that the routine animates.
        isUnlocked = true;
        isHideAnimationPlaying = true;
        hideAnimation = StartRoutine(hide());
    }
}

void LocationSegment::HideImmediate() {
    // A routine left running would go on moving the camera influence after it is set to 0 below.
    hideAnimation.Stop();
    OpenTheWay();
    HideLooks();
    isUnlocked = true;
    isHideAnimationPlaying = false;
    cameraPositionInfluence = 0.0f;
}

// Without triangles no point is inside.
bool LocationSegment::IsPointInsideTriangles(Vec3 point) const {
    return std::ranges::any_of(borderPoints_triangles, [&](const TransformTriangle& corners) {
        return IsPointInsideTriangle(point, corners.a->Position(), corners.b->Position(),
                                     corners.c->Position());
    });
}

void LocationSegment::Check(Problems& problems) const {
    const auto isWhole = [](const TransformTriangle& t) { return t.a && t.b && t.c; };
    problems.Require(requiredLevel, "requiredLevel", "is needed");
    problems.Require(gradientCubeMeshRenderer.Get(), "gradientCubeMeshRenderer", "is needed");
    problems.Require(std::ranges::all_of(borderPoints_triangles, isWhole), "borderPoints_triangles",
                     "needs three corners in each");
}

void LocationSegment::Update() {
    // Comes before the early return, so that the fog keeps drifting while it fades out.
    ScrollFog(fogRawImage, fogTextureSpeed * GetTime().delta);
    if (!game || isUnlocked) {
        return;
    }
    // Until the first calculation has succeeded the segment stays locked and fades by distance.
    if (game->experience->firstCalculationSuccess && game->experience->HasReached(requiredLevel)) {
        Hide();
    } else {
        ShowByDistance();
    }
}

void LocationSegment::ShowByDistance() {
    // Kept in a field because `hide` starts its fade from the last value. It is 0 without a
    // player, which makes the volume transparent.
    lastFrameAlpha = 0.0f;
    if (const Ref<Character>& player = game->characters->loadedPlayer) {
        lastFrameAlpha =
            showCurve(NearnessToOutline(borderPoints, player->Position(), showDistance));
        SetRequiredLevelLabelAlpha(lastFrameAlpha);
    }
    // With `showDistance` 4, a linear curve and the player 1 away, the value is 0.75; a start
    // alpha of 0.4 makes the volume 0.3.
    SetVolumeAlpha(Clamp01(lastFrameAlpha) * gradientCubeStartColor.a);
}

Routine LocationSegment::hide() {
    // The colliders go off before the camera moves, so the way doesn't wait for the animation.
    OpenTheWay();
    co_await Over(cameraAnimationDuration, [&](float t) {
        // The last step is pinned to 1, so that the camera arrives fully even if the curve ends
        // elsewhere.
        cameraPositionInfluence = t < 1.0f ? cameraAnimationCurve(t) : 1.0f;
        const float c = Clamp01(cameraPositionInfluence);
        SetVolumeAlpha(Lerp(lastFrameAlpha, gradientCubeStartColor.a, c));
        // Raises the labels from where the distance left them: from 0.75, halfway through, they
        // stand at 0.875.
        SetRequiredLevelLabelAlpha(Lerp(lastFrameAlpha, 1.0f, c));
    });

    co_await Frames(2);
    PlayUnlockEffects();
    co_await Seconds(delayBetween);
    co_await Over(hideAnimationDuration, [&](float t) {
        // The curve tells how much is gone: at 0.25 the labels and fog keep 0.75, and a volume
        // with a start alpha of 0.4 keeps 0.3.
        const float alpha = 1.0f - Clamp01(hideAnimationCurve(t));
        SetVolumeAlpha(alpha * gradientCubeStartColor.a);
        SetRequiredLevelLabelAlpha(alpha);
        if (fogCanvasGroup) {
            fogCanvasGroup->alpha = alpha;
        }
    });
    // Comes after the fade, as it switches the looks off outright.
    HideLooks();

    co_await Seconds(delayBetween);
    co_await Over(cameraAnimationDuration,
                  [&](float t) { cameraPositionInfluence = cameraAnimationCurve(1.0f - t); });
    // Makes the release exact whatever the curve gives at 0. The flag falls last, so it covers the
    // camera's way back too.
    cameraPositionInfluence = 0.0f;
    isHideAnimationPlaying = false;
}

void LocationSegment::OpenTheWay() {
    // The qualified name takes the namespace's function rather than a class member of that name.
    // The colliders go off first, so that the rebuild starts without them.
    rebloom::SetEnabled(colliders, false);
    location->RebuildNavmeshAsync();
}

void LocationSegment::HideLooks() {
    gradientCubeMeshRenderer->SetEnabled(false);
    if (fogCanvasGroup) {
        fogCanvasGroup->Object().SetActive(false);
    }
    SetActive(labels, false);
}

void LocationSegment::PlayUnlockEffects() {
    for (const Ref<LocationSegmentUnlockEffect>& effect : onUnlockEffects) {
        // Empty entries in the list are skipped.
        if (effect) {
            PlayAll(effect->particleSystems);
        }
    }
}

void LocationSegment::UpdateRequiredLevelLabels() {
    // The index counts from 0 and the text from 1, so index 4 reads as 5.
    const std::string text =
        game->localization->GetText(requiredLevelTextKey, requiredLevel->IndexInList() + 1);
    for (const auto& label : labels) {
        label->requredLevelLabel->SetText(text);
    }
}

void LocationSegment::SetVolumeAlpha(float alpha) {
    // Builds on the stored start colour each time, so that repeated fades don't add up.
    gradientCubeMeshRenderer->properties.color = gradientCubeStartColor.WithAlpha(alpha);
}

void LocationSegment::SetRequiredLevelLabelAlpha(float alpha) {
    for (const auto& label : labels) {
        label->requredLevelLabelCanvasGroup->alpha = alpha;
    }
}

}  // namespace rebloom
