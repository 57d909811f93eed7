#pragma once

#include "engine/canvas/pointer_handler.h"

namespace rebloom {

class MainMenuView;

/// Says which object a collider stands for.
class LinkToSceneObject : public Component {
public:
    Ref<SceneObject> target;

    FIELDS(target)
};

/// Lies behind the map's buttons, and hands the region under a press to the menu.
class CityRegionSelector : public PointerHandler {
public:
    void Init(MainMenuView& view);

private:
    void OnPointerDown(const Pointer& pointer) override;

    Ref<MainMenuView> mainMenuView;
};

}  // namespace rebloom
