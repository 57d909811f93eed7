/*
 * Adds a resource on a press and goes on adding while the button is held. OnPointerDown makes the
 * first click, and Update repeats it once the hold has outlasted autoClickDelay.
 */
#include "game/ui/developer/add_resources_button.h"

#include "engine/canvas/image.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/ui/root/button.h"

namespace rebloom {

REGISTER_COMPONENT(AddResourcesButton);

void AddResourcesButton::Init(IUIView& view, CollectableResource& resource) {
    collectableResource = &resource;
    resourceIconImg->picture = resource.resourceSprite;
    button->Init(view);
    button->button->onPress.Add(this, &AddResourcesButton::OnPointerDown);
}

void AddResourcesButton::Update() {
    if (!button->button->IsPressed()) {
        return;
    }
    isPointerDownTimer += GetTime().delta;
    if (isPointerDownTimer > autoClickDelay) {
        autoClickTimer += GetTime().delta;
    }
    if (autoClickTimer > autoClickInterval) {
        Click();
    }
}

void AddResourcesButton::OnPointerDown() {
    isPointerDownTimer = 0.0f;
    Click();
}

void AddResourcesButton::Click() {
    // Cleared on every click, so each repeat waits a full interval and a new press inherits
    // nothing from the last.
    autoClickTimer = 0.0f;
    collectableResource->Add(resourcesToAdd);
    button->Click();
}

}  // namespace rebloom
