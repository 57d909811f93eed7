#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class IUIView;
class Image;
class RectTransformMover;
class Text;

/// The player's health, with the mark of unlimited energy.
class UIPlayerHealthBar : public Component {
public:
    Ref<RectTransformMover> mover;
    Ref<Text> healthValueTxt;
    Ref<Image> fill;
    Ref<Text> energyValueTxt;
    Ref<Image> energyFill;
    Ref<SceneObject> energyInfinity;

    FIELDS(mover, healthValueTxt, fill, energyValueTxt, energyFill, energyInfinity)

    void Init(IUIView& view);

private:
    void Update() override;

    Ref<IUIView> uiView;
    int currentHealth = -1;
    int maxHealth = -1;
};

/// An energy figure. Energy never runs out, so it shows the unlimited mark.
class UIGameEnergyTxt : public Component {
public:
    Ref<Text> txt;
    Ref<SceneObject> infinity;

    FIELDS(txt, infinity)

private:
    void OnEnable() override;
};

}  // namespace rebloom
