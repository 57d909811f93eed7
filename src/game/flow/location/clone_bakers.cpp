/*
 * Turns short lists of placements into scene objects under the object that holds the list. Props
 * stand at world positions, trees at positions local to that object, and each tree then has the
 * values of its entry written over those of its template. Entries name templates and experience
 * levels by id.
 */
#include "game/flow/location/clone_bakers.h"

#include "game/core/experience/experience_level.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {

REGISTER_COMPONENT(PrefabPositionSaver);
REGISTER_ASSET(TreesPrefabsList);
REGISTER_COMPONENT(TreesOptimizer);

void PrefabPositionSaver::CreateClones() {
    if (!prefab) {
        return;
    }
    for (Vec3 position : positions) {
        SceneObject& clone = GetScene().Instantiate(prefab, &Object(), position);
        // Without random turning a clone keeps the rotation it was created with, and
        // `restoreChildRotation` is not used.
        if (!randomizeRotations) {
            continue;
        }
        clone.SetLocalYaw(GetRandom().Range(0.0f, 360.0f));
        // The yaw has turned the children along with the clone, so their angles are set after it.
        // An index without a child is passed over.
        for (const ChildRotation& kept : restoreChildRotation) {
            if (SceneObject* child = clone.Child(kept.childIndex)) {
                child->SetEulerAngles(kept.eulerAngles);
            }
        }
    }
}

Template<Tree> TreesPrefabsList::FindPrefabById(int prefabId) const {
    // Empty slots are skipped, and of two templates with the same id the first one wins.
    const auto found = std::ranges::find_if(
        list, [&](Template<Tree> prefab) { return prefab && prefab->prefabId == prefabId; });
    return found != list.end() ? *found : nullptr;
}

void TreesOptimizer::CreateClones() {
    for (const TreeData& data : treeDatas) {
        if (const Template<Tree> prefab = treesPrefabs->FindPrefabById(data.prefabId)) {
            const Vec3 position = Object().TransformPoint(data.localPosition);
            const Quat rotation = Object().Rotation() * Yaw(GetRandom().Range(0.0f, 360.0f));
            Apply(data, GetScene().Instantiate(prefab, &Object(), position, rotation));
        }
    }
}

void TreesOptimizer::Apply(const TreeData& data, Tree& tree) const {
    tree.overrideMaxHealth = data.overrideMaxHealth;
    tree.overrideMaxHealthValue = data.overrideMaxHealthValue;
    tree.woodRewardOnDestroy = data.woodRewardOnDestroy;
    tree.regenerationTime = data.regenerationTime;
    tree.randomScaleMin = data.randomScaleMin;
    tree.randomScaleMax = data.randomScaleMax;

    // An id that is not found gives a null level and the id -1, so that the two fields agree.
    ExperienceLevel* level = experienceLevels->FindById(data.requiredExperienceLevel);
    tree.requiredExperienceLevel = level;
    tree.requiredExperienceLevelId = level ? level->experienceLevelId : -1;

    // The template's own successors are dropped first, so the tree ends up with those of its entry
    // alone; unknown ids are left out.
    tree.regenerationTreesPrefabs.clear();
    for (int prefabId : data.regenerationTreesPrefabs) {
        if (const Template<Tree> living = treesPrefabs->FindPrefabById(prefabId)) {
            tree.regenerationTreesPrefabs.push_back(living);
        }
    }
}

void TreesOptimizer::Check(Problems& problems) const {
    // `CreateClones` and `Apply` use both lists without a null check, but only when there are
    // entries.
    problems.Require(treeDatas.empty() || (treesPrefabs && experienceLevels), "treeDatas",
                     "needs treesPrefabs and experienceLevels");
}

}  // namespace rebloom
