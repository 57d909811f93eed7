#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class IUIView;

/// A button with an on and an off look. Its owner binds the click.
class Toggle : public Component {
public:
    Ref<Button> button;
    Ref<SceneObject> checkmarkOff;
    Ref<SceneObject> checkmarkOn;

    FIELDS(button, checkmarkOff, checkmarkOn)

    void Init(IUIView& view);
    void SetActive(bool value);
};

}  // namespace rebloom
