#pragma once

#include "engine/ecs/world.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {

/// What a blast of some size would hit: the one answer for the preview and for the wave.
struct BlastReach {
    Vec3 center;
    float radius;

    void ForEachTree(World& world, auto visit) const {
        for (auto [entity, tree] : world.Filter<components::Tree>()) {
            if (tree.value->IsStanding() && Covers(*tree.value)) {
                visit(*tree.value);
            }
        }
    }

    void ForEachPiece(World& world, auto visit) const {
        for (auto [entity, piece] : world.Filter<components::RuinsPiece>()) {
            if (piece.value->IsTarget() && Covers(*piece.value)) {
                visit(*piece.value);
            }
        }
    }

    bool Covers(const Component& thing) const {
        return FlatDistance(thing.Position(), center) < radius;
    }
};

}  // namespace rebloom
