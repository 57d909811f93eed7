#pragma once

#include "engine/navigation/nav_tiles.h"
#include "engine/scene/component.h"

namespace rebloom {

enum class NavArea { walkable, notWalkable, ignored };
ENUM_NAMES(NavArea, walkable, notWalkable, ignored)

/// Overrides what the colliders of its branch are to navigation, whatever their layers.
class NavMeshModifier : public Component {
public:
    NavArea area = NavArea::notWalkable;

    FIELDS(area)
};

/// What all surfaces share: navigation.json. Colliders on other layers are ignored.
class NavigationRules : public Asset {
public:
    NavAgent agent;
    LayerMask walkableLayers = LayerMask::All();
    LayerMask obstacleLayers;

    FIELDS(agent, walkableLayers, obstacleLayers)

    /// A snapshot of the running colliders under `root`, without those of bodies.
    std::vector<NavSource> CollectSources(const SceneObject& root) const;

private:
    NavArea AreaOf(const SceneObject& object) const;
};

}  // namespace rebloom
