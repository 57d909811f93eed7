#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/ecs/entity.h"

namespace rebloom {

class Tree;
class World;

enum class CameUpCaseTargetType {
    tree,
    buildingCell,
    building,
    ruinsPiece,
    freeFollower,
    freeFollowersGroup,
};

/// A piece of work that the leader could walk up to.
struct CameUpCase {
    CameUpCaseTargetType targetType = CameUpCaseTargetType::tree;
    Vec3 target{0.0f};  // at the leader's height
    Entity entity;      // the one to outline
    float stopDistance = 0.0f;
    bool isReached = false;
    Ref<Tree> tree;  // trees only
};

namespace components {

/// On the leader while it walks to work by itself, or stands at it.
struct CharacterAutoCameUp {
    CameUpCase cameUpCase;
};

/// On the leader while there is any work at all: the nearest, whether in reach or not.
struct CharacterPossibleAutoCameUp {
    CameUpCase cameUpCase;
};

/// Asks for an outline in this frame.
struct ShouldHaveOutline {
    Vec3 target{0.0f};
};

}  // namespace components

/// Whether the leader is walking to work of this kind, or stands at it.
bool IsApproaching(World& world, Entity leader, CameUpCaseTargetType type);
/// Whether the leader is swinging at a ruins piece, or on the way to one.
bool IsCleaning(World& world, Entity leader);

}  // namespace rebloom
