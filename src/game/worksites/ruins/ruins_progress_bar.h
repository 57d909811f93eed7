#pragma once

#include "game/worksites/worksite_bar.h"

namespace rebloom {

class Ruins;

/// Shows how much of a heap is cleared, and what the rest of it will pay.
class RuinsProgressBar : public WorksiteBar {
public:
    Ref<Text> ruinsRewardTxt;

    FIELDS_AFTER(WorksiteBar, ruinsRewardTxt)

    void Init(Ruins& owner);

private:
    void LateUpdate() override;

    Ref<Ruins> ruins;
};

}  // namespace rebloom
