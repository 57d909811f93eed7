/*
 * Takes one arrow through its stages, with the wait kept as a component on its entity, being shown
 * as the model's active state, and being reached as `isTriggered`. `Init` must come first, since
 * the world is found through the group.
 */
#include "game/ui/guidance/tutorial_arrow.h"

#include "engine/ecs/world.h"
#include "game/ui/guidance/guidance_components.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/tutorial_arrow_group.h"

namespace rebloom {

REGISTER_COMPONENT(TutorialArrow);

void TutorialArrow::Init(TutorialArrowGroup& owner) {
    group = owner;
    entityId = owner.GetWorld().Create(components::TutorialArrow{this});
}

void TutorialArrow::RemoveEntity() {
    group->GetWorld().Delete(entityId);
}

void TutorialArrow::SpawnDelay(std::optional<float> customDelay) {
    // Assigning over an existing wait sets its timer back to zero.
    group->GetWorld().Ensure<components::TutorialArrowSpawnDelay>(entityId) = {0.0f, customDelay};
}

void TutorialArrow::SetShown(bool shown) {
    modelTr->Object().SetActive(shown);
    if (offScreenIndicator) {
        offScreenIndicator->disableAlways = !shown;
    }
}

void TutorialArrow::Bob(float seconds) {
    constexpr float period = 2.0f;
    // The curve repeats every 2 units, so at speed 3 a full bob takes two thirds of a second.
    animationTimer = Repeat(animationTimer + seconds * animationSpeed, period);
    modelTr->SetLocalPosition(axis::up * animationCurve(animationTimer) * animationAmplitude);
}

void TutorialArrow::Reach() {
    isTriggered = true;
    SetShown(false);
    group->SaveIndex(IndexInGroup());
    // The next arrow may belong to a later group, whose own conditions then hold back its wait.
    if (TutorialArrow* next = group->FindNextArrow(*this)) {
        next->SpawnDelay();
    }
}

int TutorialArrow::IndexInGroup() const {
    return group ? group->GetIndex(*this) : -1;
}

void TutorialArrow::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(modelTr), "modelTr", "is needed");
}

}  // namespace rebloom
