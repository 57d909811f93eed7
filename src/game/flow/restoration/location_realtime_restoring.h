#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Location;
class RestorableScenery;
class Tree;

/// Spreads a level's scenery and trees evenly, in level order, over steps of its progress.
class LocationRealtimeRestoring : public Component {
public:
    /// The size of a step in percent, 1 to 100.
    int restoreByEachProcent = 10;

    FIELDS(restoreByEachProcent)

    /// Set once the level is shown; until then `Restore` does nothing.
    bool isActivated = false;

    void Init(Location& location);

    /// On entering the level: all that the progress has reached is whole at once.
    void RestoreImmediate(float progress);
    /// During play: each step that is reached regrows its own trees and those of the earlier ones.
    void Restore(float progress);

    int FindGroupIdByTargetProcent(int targetProcent) const;

    void Check(Problems& problems) const override;

private:
    struct Group {
        int targetProcent = 0;
        std::vector<Ref<RestorableScenery>> restorableObjects;
        std::vector<Ref<Tree>> trees;
        bool areObjectsRestored = false;
        bool areTreesRestored = false;
    };

    Group& GroupOf(size_t index, size_t count);

    std::vector<Group> groups;
};

}  // namespace rebloom
