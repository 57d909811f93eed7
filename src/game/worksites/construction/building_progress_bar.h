#pragma once

#include "game/worksites/worksite_bar.h"

namespace rebloom {

class Ruins;

/// Shows how much of a building is paid, and what finishing it will bring.
class BuildingProgressBar : public WorksiteBar {
public:
    /// One kind of reward; hidden when there is none of it.
    struct RewardLabel {
        Ref<SceneObject> panel;
        Ref<Text> text;

        FIELDS(panel, text)

        void Show(int amount) const;
    };

    RewardLabel moneyReward;
    RewardLabel gemsReward;
    RewardLabel skipitsReward;

    FIELDS_AFTER(WorksiteBar, moneyReward, gemsReward, skipitsReward)

    void Init(Ruins& owner);

private:
    void LateUpdate() override;

    Ref<Ruins> ruins;
};

}  // namespace rebloom
