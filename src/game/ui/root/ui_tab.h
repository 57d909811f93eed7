#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class IUIView;
class RectTransformMover;
class UITabGroup;

class UITab : public Component {
public:
    Ref<Button> button;
    Ref<RectTransformMover> mover;
    Ref<SceneObject> content;
    Ref<SceneObject> whenActive;
    Ref<SceneObject> whenInactive;

    FIELDS(button, mover, content, whenActive, whenInactive)

    void Init(UITabGroup& group);
    void Show();
    void Hide();

private:
    void ShowOpen(bool isOpen);
};

/// For a view that wants to hear of its tabs.
class ITabEventListener {
public:
    virtual void OnTabOpened(UITab& tab) = 0;

protected:
    ~ITabEventListener() = default;
};

/// The tabs under this object, of which one is open.
class UITabGroup : public Component {
public:
    Ref<IUIView> uiView;
    std::vector<Ref<UITab>> tabs;

    void Init(IUIView& view);
    void OpenTab(UITab& tab);
};

}  // namespace rebloom
