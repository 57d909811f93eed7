/*
 * Each late update reads the shown tree afresh and hands its health and position to the base bar,
 * so nobody has to report a change. The bar switches itself off once it is marked or has no tree.
 */
#include "game/worksites/trees/tree_health_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {

REGISTER_COMPONENT(TreeHealthBar);

void TreeHealthBar::Init(TreeHealthBarsView& view) {
    Bind(view.GetGame());
}

void TreeHealthBar::SetTreeData(Tree& shownTree) {
    tree = shownTree;
    treeEntityId = shownTree.entityId;
}

void TreeHealthBar::LateUpdate() {
    if (markForDisable || !tree) {
        Object().SetActive(false);
        return;
    }
    woodRewardTxt->SetNumber(tree->woodRewardOnDestroy);
    // The floor of 1 makes a tree with a maximum of 0 show 0%, not 100%.
    ShowShare(tree->currentHealth, std::max(tree->maxHealth, 1));
    PlaceOver(tree->startPosition);
}

}  // namespace rebloom
