/*
 * Deals the level's scenery and trees into groups, one for each step of progress, and restores a
 * group once the progress reaches its target. `Init` must come first, since the other methods work
 * on the groups it builds. Both ways of restoring share the tree flags, so `Restore` passes over
 * what the entry into the level has done. Scenery is handled by `RestoreImmediate` alone.
 */
#include "game/flow/restoration/location_realtime_restoring.h"

#include "game/flow/location/location.h"
#include "game/flow/restoration/restorable_objects.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {
namespace {

int ToProcent(float share) {
    // Rounds down, so 0.999 gives 99 and a target of 100 waits for full progress.
    return static_cast<int>(Clamp01(share) * 100.0f);
}

}  // namespace

REGISTER_COMPONENT(LocationRealtimeRestoring);

void LocationRealtimeRestoring::Init(Location& location) {
    // A second call would deal the same objects out again.
    if (!groups.empty()) {
        return;
    }
    // A step of 30 gives targets 30, 60 and 90. They ascend, which both restoring methods rely on.
    for (int target = restoreByEachProcent; target <= 100; target += restoreByEachProcent) {
        groups.push_back({.targetProcent = target});
    }

    // Billboards and ruins form one sequence, so billboards come in the earlier groups; trees are
    // spread on their own.
    std::vector<Ref<RestorableScenery>> objects(location.billboards.begin(),
                                                location.billboards.end());
    objects.insert(objects.end(), location.ruinedObjects.begin(), location.ruinedObjects.end());
    for (size_t i = 0; i < objects.size(); ++i) {
        GroupOf(i, objects.size()).restorableObjects.push_back(objects[i]);
    }
    for (size_t i = 0; i < location.trees.size(); ++i) {
        GroupOf(i, location.trees.size()).trees.push_back(location.trees[i]);
    }
}

void LocationRealtimeRestoring::RestoreImmediate(float progress) {
    for (Group& group : groups) {
        if (group.targetProcent > ToProcent(progress)) {
            break;
        }
        if (!std::exchange(group.areObjectsRestored, true)) {
            std::ranges::for_each(group.restorableObjects, &RestorableScenery::RestoreImmediate);
        }
        if (!std::exchange(group.areTreesRestored, true)) {
            std::ranges::for_each(group.trees, &Tree::RestoreImmediate);
        }
    }
}

void LocationRealtimeRestoring::Restore(float progress) {
    const auto isReached = [&](const Group& group) {
        return group.targetProcent <= ToProcent(progress);
    };
    // The reached groups form the front of the list: a progress of 0.35 with a step of 10 yields
    // 10, 20 and 30. Flags are set from the front, so the last one speaks for those before it. The
    // test for empty must precede `back()`.
    const std::span reached(groups.begin(), std::ranges::find_if_not(groups, isReached));
    if (!isActivated || reached.empty() || reached.back().areTreesRestored) {
        return;
    }
    for (Group& group : reached) {
        group.areTreesRestored = true;
        for (const Ref<Tree>& tree : group.trees) {
            tree->Regrow();
        }
    }
}

// With a step of 10, 34 gives group 2, whose target is 30. A target below one step, such as 5,
// still goes to group 0. The clamp needs at least one group.
int LocationRealtimeRestoring::FindGroupIdByTargetProcent(int targetProcent) const {
    return std::clamp<int>(targetProcent / restoreByEachProcent, 1, groups.size()) - 1;
}

void LocationRealtimeRestoring::Check(Problems& problems) const {
    problems.Require(restoreByEachProcent >= 1 && restoreByEachProcent <= 100,
                     "restoreByEachProcent", "must lie between 1 and 100");
}

// Counting from 1 gives the last object the full 100 percent. Four trees with a step of 10 go to
// groups 1, 4, 6 and 9.
LocationRealtimeRestoring::Group& LocationRealtimeRestoring::GroupOf(size_t index, size_t count) {
    return groups[FindGroupIdByTargetProcent(ToProcent(Fraction(index + 1, count)))];
}

}  // namespace rebloom
