/*
 * Lends out tree health bars from a pool and answers which tree has one. A bar counts as in use
 * while its object is active, so activating it claims it and switching it off returns it. The
 * player's own bar is a separate field that the pool searches do not see.
 */
#include "game/ui/game_view/bars_views.h"

#include "engine/canvas/rect_transform.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building_progress_bar.h"
#include "game/worksites/ruins/ruins_progress_bar.h"
#include "game/worksites/trees/tree_health_bar.h"

namespace rebloom {

REGISTER_COMPONENT(RuinsProgressBarsView);
REGISTER_COMPONENT(BuildingProgressBarsView);
REGISTER_COMPONENT(TreeHealthBarsView);

namespace {

// The active test matters because a bar that was switched off can still hold the id of its last
// tree.
bool Shows(const Ref<TreeHealthBar>& bar, Entity tree) {
    return bar->Object().IsActiveSelf() && bar->treeEntityId == tree;
}

}  // namespace

void TreeHealthBarsView::Init(UserInterface& root) {
    ui = root;
    playerTreeHealthBar->Init(*this);
}

TreeHealthBar& TreeHealthBarsView::GetTreeHealthBar() {
    for (const Ref<TreeHealthBar>& bar : barsPool) {
        if (!bar->Object().IsActiveSelf()) {
            return *bar;
        }
    }
    TreeHealthBar& bar = GetScene().Instantiate(treeHealthBarPrefab, barsParent.Get());
    bar.Init(*this);
    // A new bar is handed over inactive, like a reused one. Until the caller activates it, the
    // next call can return the same bar.
    bar.Object().SetActive(false);
    return *barsPool.emplace_back(bar);
}

void TreeHealthBarsView::MarkAllBarsForDisable() {
    for (const Ref<TreeHealthBar>& bar : barsPool) {
        bar->markForDisable = true;
    }
}

bool TreeHealthBarsView::CheckIfTreeHasHealthBarAlready(Entity treeEntityId,
                                                        bool includePlayerTreeHealthBar) const {
    return (includePlayerTreeHealthBar && Shows(playerTreeHealthBar, treeEntityId)) ||
           GetAlreadyActiveTreeHealthBarIndex(treeEntityId) >= 0;
}

int TreeHealthBarsView::GetAlreadyActiveTreeHealthBarIndex(Entity treeEntityId) const {
    const auto match =
        std::ranges::find_if(barsPool, [&](const auto& bar) { return Shows(bar, treeEntityId); });
    return match == barsPool.end() ? -1 : static_cast<int>(match - barsPool.begin());
}

}  // namespace rebloom
