/*
 * Bakes placed objects into the data of their holders, and edits level layouts. The order matters:
 * save-positions and get-trees-data record the children, and remove-childs then deletes them
 * without recording anything. Recording again with nothing left is refused, as it would replace
 * the saved data with an empty list. The other two operations lay border planes and scale
 * positions.
 */
#include "game/core/experience/experience_level.h"
#include "game/flow/location/clone_bakers.h"
#include "game/flow/segments/location_borders.h"
#include "game/worksites/trees/tree.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

void SavePositions(PrefabPositionSaver& saver, Edit& edit) {
    // Having neither children nor saved positions passes, as nothing can be lost. On failure the
    // list is still cleared below, but just in memory, since Commit then writes nothing.
    edit.Require(saver.Object().ChildCount() > 0 || saver.positions.empty(),
                 "has no children left, and its saved positions would be lost");
    saver.positions.clear();
    for (const SceneObject* child : saver.Object().Children()) {
        saver.positions.push_back(Tidied(child->Position()));
    }
}

// The position is stored in the optimizer's space, so the record moves along with the optimizer. A
// tree without a required level gets -1, which can't match an id from generate-ids, as those start
// at 1.
TreesOptimizer::TreeData DataOf(const Tree& tree, const SceneObject& optimizer) {
    const ExperienceLevel* level = tree.requiredExperienceLevel;
    TreesOptimizer::TreeData data{
        .prefabId = tree.prefabId,
        .localPosition = Tidied(optimizer.InverseTransformPoint(tree.Position())),
        .overrideMaxHealth = tree.overrideMaxHealth,
        .overrideMaxHealthValue = tree.overrideMaxHealthValue,
        .woodRewardOnDestroy = tree.woodRewardOnDestroy,
        .regenerationTime = tree.regenerationTime,
        .regenerationTreesPrefabs = {},
        .randomScaleMin = tree.randomScaleMin,
        .randomScaleMax = tree.randomScaleMax,
        .requiredExperienceLevel = level ? level->experienceLevelId : -1};
    for (const Template<Tree>& successor : tree.regenerationTreesPrefabs) {
        data.regenerationTreesPrefabs.push_back(successor->prefabId);
    }
    return data;
}

void GetTreesData(TreesOptimizer& optimizer, Edit& edit) {
    const std::vector<Tree*> trees = optimizer.Object().FindAll<Tree>();
    edit.Require(!trees.empty() || optimizer.treeDatas.empty(),
                 "has no trees left, and its saved ones would be lost");
    optimizer.treeDatas.clear();
    for (const Tree* tree : trees) {
        optimizer.treeDatas.push_back(DataOf(*tree, optimizer.Object()));
    }
}

void RemoveChilds(SceneObject& branch, Edit& edit) {
    // Bakers are gathered first, so that nothing is destroyed during the walk.
    std::vector<Ref<SceneObject>> bakers;
    branch.ForEachObject(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.GetComponent<PrefabPositionSaver>() || object.GetComponent<TreesOptimizer>()) {
            bakers.push_back(object);
        }
    });
    edit.Require(!bakers.empty(), "has no PrefabPositionSaver or TreesOptimizer");
    for (const Ref<SceneObject>& baker : bakers) {
        // A baker nested under another may be gone by its turn, so the Ref is tested each time.
        // The loop relies on Destroy taking the child out of the list at once.
        while (baker && baker->ChildCount() > 0) {
            baker->Child(0)->Destroy();
        }
    }
}

void SetupPlanes(LocationBorders& borders, Edit& edit) {
    // A single unset border point is enough to refuse the whole operation.
    if (edit.Require(borders.planeTemplate && borders.planesParent &&
                         std::ranges::count(borders.borderPoints, nullptr) == 0,
                     "needs a planeTemplate, a planesParent and all its borderPoints")) {
        borders.SetupPlanes();
    }
}

class MultiplyChildrensPositionTool : public EditVerb<SceneObject> {
    Usage Describe() override {
        return Editing("multiply-positions",
                       "Multiplies the local position of everything under an object",
                       {{"value", &value, "The factor"}});
    }

    void Apply(SceneObject& parent, Edit&) override {
        parent.ForEachObject(Search::IncludeInactive, [&](SceneObject& object) {
            // The parent stays put. Scaling at each depth spreads the whole layout: on one axis,
            // without rotation or scale, a child at 3 and its own child at 1 stand 3 and 4 from
            // the parent, and a factor of 2 makes that 6 and 8.
            if (&object != &parent) {
                object.SetLocalPosition(object.LocalPosition() * value);
            }
        });
    }

    float value = 1.0f;
};

REGISTER_OPERATION_VERB("save-positions", SavePositions,
                        "Records where a PrefabPositionSaver's children stand");
REGISTER_OPERATION_VERB("get-trees-data", GetTreesData, "Records the trees under a TreesOptimizer");
REGISTER_OPERATION_VERB("remove-childs", RemoveChilds,
                        "Removes the children of those two, once they are recorded");
REGISTER_OPERATION_VERB("setup-planes", SetupPlanes,
                        "Lays a wall plane along each edge of a level's borders");
REGISTER_VERB(MultiplyChildrensPositionTool);

}  // namespace
}  // namespace rebloom
