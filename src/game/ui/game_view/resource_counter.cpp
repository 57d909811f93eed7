/*
 * Keeps counters in step with their resources and seats the grouped ones. Each counter polls its
 * resource and bumps on a change; if its group is enabled, it also pins and shows itself, which is
 * how a new resource joins the row. The group's Enable rebuilds the seating, and Disable only
 * hides the contents.
 */
#include "game/ui/game_view/resource_counter.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/extensions.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/widgets/ui_bump.h"
#include "game/ui/widgets/ui_pinnable.h"

namespace rebloom {

REGISTER_COMPONENT(UICollectableResourceCounter);
REGISTER_COMPONENT(UICollectableResourceCounterGroup);

void UICollectableResourceCounter::Init(UICollectableResourceCounterGroup* owner, IUIView& view) {
    group = owner;
    if (button) {
        button->Init(view);
    }
}

bool UICollectableResourceCounter::WasEverHeld() const {
    return currentValue > 0 || collectableResource->WasGreaterThanZero();
}

void UICollectableResourceCounter::PinAndShow() {
    uiPinnable->Pin();
    contentMover->Show();
}

void UICollectableResourceCounter::Start() {
    if (collectableResource) {
        iconImg->picture = collectableResource->resourceSprite;
    }
}

void UICollectableResourceCounter::Update() {
    // The stored value starts at 0, so a resource that is still at 0 causes no text and no bump.
    if (!collectableResource || collectableResource->Value() == currentValue) {
        return;
    }
    currentValue = collectableResource->Value();
    valueTxt->SetText(FormatNumber(currentValue));
    bumpIconAndText->Bump();
    // While the group is off the text still changes, but the counter waits for Enable to show it.
    if (group && group->isEnabled) {
        PinAndShow();
    }
}

void UICollectableResourceCounterGroup::Init(IUIView& view) {
    const SceneObject& parent = groupParent ? *groupParent : Object();
    group = parent.Collect<UICollectableResourceCounter>(Search::IncludeInactive);
    for (const auto& counter : group) {
        counter->Init(this, view);
    }
}

void UICollectableResourceCounterGroup::Enable() {
    // The flag is set before the test for an empty group, so that group counts as enabled too.
    if (std::exchange(isEnabled, true) || group.empty()) {
        return;
    }
    // The seating is taken from the first counter, so the counters of a group must share one
    // pinnable group.
    UIPinnableGroup& seating = *group.front()->uiPinnable->group;
    seating.ResetGroup();
    // The defaults are pinned after the reset and before the loop, which reads isPinned to decide
    // what to show.
    seating.PinDefaults();
    for (const auto& counter : group) {
        if (counter->uiPinnable->isPinned || counter->WasEverHeld()) {
            counter->PinAndShow();
        }
    }
}

void UICollectableResourceCounterGroup::Disable() {
    if (!std::exchange(isEnabled, false)) {
        return;
    }
    for (const auto& counter : group) {
        counter->contentMover->Hide();
    }
}

}  // namespace rebloom
