#pragma once

#include "engine/ecs/entity.h"
#include "game/ui/root/ui_view.h"

/// The parents and the templates of the bars that float over things in the world.
namespace rebloom {

class BuildingProgressBar;
class RectTransform;
class RuinsProgressBar;
class TreeHealthBar;

class BarsView : public IUIView {
public:
    /// Its object's local scale is the pixels in a canvas unit.
    Ref<RectTransform> canvas;
    Ref<SceneObject> barsParent;

    FIELDS(canvas, barsParent)
};

class RuinsProgressBarsView : public BarsView {
public:
    Template<RuinsProgressBar> barPrefab;

    FIELDS_AFTER(BarsView, barPrefab)
};

class BuildingProgressBarsView : public BarsView {
public:
    Template<BuildingProgressBar> barPrefab;

    FIELDS_AFTER(BarsView, barPrefab)
};

/// The bar of the player's tree, and a pool of bars for the followers' trees.
class TreeHealthBarsView : public BarsView {
public:
    Ref<TreeHealthBar> playerTreeHealthBar;
    Template<TreeHealthBar> treeHealthBarPrefab;

    FIELDS_AFTER(BarsView, playerTreeHealthBar, treeHealthBarPrefab)

    std::vector<Ref<TreeHealthBar>> barsPool;

    void Init(UserInterface& root);
    /// An inactive bar, for the caller to activate.
    TreeHealthBar& GetTreeHealthBar();
    /// A bar that is still marked at its own next step switches itself off.
    void MarkAllBarsForDisable();
    bool CheckIfTreeHasHealthBarAlready(Entity treeEntityId, bool includePlayerTreeHealthBar) const;
    /// The index in `barsPool`, or -1.
    int GetAlreadyActiveTreeHealthBarIndex(Entity treeEntityId) const;
};

}  // namespace rebloom
