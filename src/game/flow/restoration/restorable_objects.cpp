/*
 * Switches scenery from its broken look to its whole one, either at once or through a routine. The
 * base class keeps the state and the timing, and the derived classes supply the looks and the
 * transition. `Update` polls `IsDue` and calls `Restore`, which waits out the delay before it
 * hands over to `changeLook`.
 */
#include "game/flow/restoration/restorable_objects.h"

#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"

namespace rebloom {
namespace {

void Show(const Ref<SceneObject>& model, bool shown) {
    if (model) {
        model->SetActive(shown);
    }
}

void Scale(const Ref<SceneObject>& model, float scale) {
    if (model) {
        model->SetLocalScale(scale);
    }
}

}  // namespace

REGISTER_COMPONENT(Billboard);
REGISTER_COMPONENT(LocationRuinedObject);

// Until this has run, `IsDue` is false and the object waits.
void RestorableScenery::Init(Location& location) {
    game = location.game;
}

void RestorableScenery::CheckCurrentExperienceLevelImmediate() {
    if (IsDue()) {
        RestoreImmediate();
    }
}

void RestorableScenery::Restore() {
    // The flag is set as the routine starts, not when it ends; otherwise `Update` would start
    // another one during the delay.
    if (!std::exchange(isRestored, true)) {
        animation = StartRoutine(restore());
    }
}

void RestorableScenery::RestoreImmediate() {
    // The routine must stop first, or it would go on changing the look set here.
    StopRestoringAnimation();
    isRestored = true;
    ShowLook(true);
}

// If the object is still due, the next `Update` starts the restoring again.
void RestorableScenery::ResetRestorableObject() {
    StopRestoringAnimation();
    isRestored = false;
    ShowLook(false);
}

bool RestorableScenery::IsDue() const {
    return game && game->experience->HasReached(requiredExperienceLevel);
}

void RestorableScenery::Update() {
    if (!isRestored && IsDue()) {
        Restore();
    }
}

Routine RestorableScenery::restore() {
    co_await Seconds(delayBeforeRestore);
    co_await Frames(2);
    co_await changeLook();
}

Routine RestorableScenery::grow(Ref<SceneObject> model, float duration) {
    ShowLook(true);
    co_await Over(duration, [&](float t) { Scale(model, animationCurve(t)); });
    // Ends at full size even when the curve doesn't end at 1.
    Scale(model, 1.0f);
}

void Billboard::Init(Location& location) {
    RestorableScenery::Init(location);
    ShowLook(false);
}

// This also holds back `CheckCurrentExperienceLevelImmediate`, which asks the same question.
bool Billboard::IsDue() const {
    return RestorableScenery::IsDue() && game->experience->firstCalculationSuccess;
}

void Billboard::ShowLook(bool isWhole) {
    Show(restoredBillboard, isWhole);
    // Undoes the scale that a stopped animation may have left.
    Scale(restoredBillboard, 1.0f);
}

void LocationRuinedObject::ShowLook(bool isWhole) {
    Show(ruined, !isWhole);
    Show(restored, isWhole);
    Scale(isWhole ? restored : ruined, 1.0f);
}

Routine LocationRuinedObject::changeLook() {
    const float half = animationDuration / 2.0f;
    ShowLook(false);
    // Runs the curve backwards to shrink the wreck. A duration of 1 second gives half a second to
    // this and half to the growth.
    co_await Over(half, [&](float t) { Scale(ruined, animationCurve(1.0f - t)); });
    co_await grow(restored, half);
}

}  // namespace rebloom
