#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class CollectableResource;
class IUIView;
class Image;
class RectTransformMover;
class Text;
class UIBump;
class UICollectableResourceCounterGroup;
class UIPinnable;

/// Shows how much of one resource the wallet holds, and pops when that changes.
class UICollectableResourceCounter : public Component {
public:
    CollectableResource* collectableResource = nullptr;
    /// Optional.
    Ref<Button> button;
    Ref<Image> iconImg;
    Ref<Text> valueTxt;
    Ref<UIBump> bumpIconAndText;
    /// Only for a counter in a group.
    Ref<UIPinnable> uiPinnable;
    Ref<RectTransformMover> contentMover;

    FIELDS(collectableResource, button, iconImg, valueTxt, bumpIconAndText, uiPinnable,
           contentMover)

    /// `owner` is null for a counter that its view shows and hides itself.
    void Init(UICollectableResourceCounterGroup* owner, IUIView& view);
    bool WasEverHeld() const;
    void PinAndShow();

private:
    void Start() override;
    void Update() override;

    Ref<UICollectableResourceCounterGroup> group;
    int currentValue = 0;
};

/// Counters that take their seats in the order in which their resources turn up.
class UICollectableResourceCounterGroup : public Component {
public:
    /// Where the counters are found; none means under this object.
    Ref<SceneObject> groupParent;

    FIELDS(groupParent)

    bool isEnabled = false;

    void Init(IUIView& view);
    /// Seats the counters afresh, and shows those pinned by default or ever held.
    void Enable();
    void Disable();

private:
    std::vector<Ref<UICollectableResourceCounter>> group;
};

}  // namespace rebloom
