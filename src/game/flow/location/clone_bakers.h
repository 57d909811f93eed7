#pragma once

#include "engine/scene/component.h"

/// Repeated props and trees, kept as short lists and created when their level loads.
namespace rebloom {

class ExperienceLevelsList;
class Tree;

class PrefabPositionSaver : public Component {
public:
    struct ChildRotation {
        int childIndex = 0;
        Vec3 eulerAngles{0.0f};

        FIELDS(childIndex, eulerAngles)
    };

    Template<> prefab;
    /// In the world, wherever the saver stands.
    std::vector<Vec3> positions;
    bool randomizeRotations = false;
    /// The children that keep their way in the world when a clone is turned at random.
    std::vector<ChildRotation> restoreChildRotation;

    FIELDS(prefab, positions, randomizeRotations, restoreChildRotation)

    void CreateClones();
};

class TreesPrefabsList : public Asset {
public:
    std::vector<Template<Tree>> list;

    FIELDS(list)

    Template<Tree> FindPrefabById(int prefabId) const;
};

class TreesOptimizer : public Component {
public:
    struct TreeData {
        int prefabId = 0;
        Vec3 localPosition{0.0f};
        bool overrideMaxHealth = false;
        int overrideMaxHealthValue = 0;
        int woodRewardOnDestroy = 0;
        float regenerationTime = 0.0f;
        std::vector<int> regenerationTreesPrefabs;
        float randomScaleMin = 1.0f;
        float randomScaleMax = 1.0f;
        int requiredExperienceLevel = -1;  // its id

        FIELDS(prefabId, localPosition, overrideMaxHealth, overrideMaxHealthValue,
               woodRewardOnDestroy, regenerationTime, regenerationTreesPrefabs, randomScaleMin,
               randomScaleMax, requiredExperienceLevel)
    };

    TreesPrefabsList* treesPrefabs = nullptr;
    ExperienceLevelsList* experienceLevels = nullptr;
    std::vector<TreeData> treeDatas;

    FIELDS(treesPrefabs, experienceLevels, treeDatas)

    /// Skips the entries whose template is not in the list.
    void CreateClones();

    void Check(Problems& problems) const override;

private:
    void Apply(const TreeData& data, Tree& tree) const;
};

}  // namespace rebloom
