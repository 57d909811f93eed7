#pragma once

#include "engine/ecs/entity.h"
#include "game/worksites/worksite_bar.h"

namespace rebloom {

class Tree;
class TreeHealthBarsView;

/// Shows a tree's health, and the wood that felling it pays.
class TreeHealthBar : public WorksiteBar {
public:
    Ref<Text> woodRewardTxt;

    FIELDS_AFTER(WorksiteBar, woodRewardTxt)

    Entity treeEntityId;
    bool markForDisable = false;

    void Init(TreeHealthBarsView& view);
    void SetTreeData(Tree& shownTree);

private:
    void LateUpdate() override;

    Ref<Tree> tree;
};

}  // namespace rebloom
