#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class DamageType;
class IUIView;

class UIDamageAreaIndicator : public Component {
public:
    DamageType* damageType = nullptr;

    FIELDS(damageType)
};

/// Switches on the indicators under it for the harmful ground that the player stands on.
class UIDamageAreaIndicators : public Component {
public:
    void Init(IUIView& view);
    /// Both hold only until its next update.
    void EnableIndicator(int damageTypeId);
    void DisableAllIndicator();

private:
    void Update() override;

    Ref<IUIView> uiView;
    std::vector<Ref<UIDamageAreaIndicator>> indicators;
};

}  // namespace rebloom
