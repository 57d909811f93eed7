#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class CollectableResource;
class IUIView;
class Image;

/// Adds some of one resource when pressed, and again and again while it is held.
class AddResourcesButton : public Component {
public:
    int resourcesToAdd = 10;
    float autoClickDelay = 0.5f;  // seconds
    float autoClickInterval = 0.1f;
    Ref<Image> resourceIconImg;
    Ref<Button> button;

    FIELDS(resourcesToAdd, autoClickDelay, autoClickInterval, resourceIconImg, button)

    CollectableResource* collectableResource = nullptr;

    void Init(IUIView& view, CollectableResource& resource);

private:
    void Update() override;
    void OnPointerDown();
    void Click();

    float isPointerDownTimer = 0.0f;
    float autoClickTimer = 0.0f;
};

}  // namespace rebloom
