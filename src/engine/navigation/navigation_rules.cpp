/*
 * Decides which colliders a navigation build sees, and whether each is floor or mere obstacle.
 */
#include "engine/navigation/navigation_rules.h"

#include "engine/physics/collider.h"

namespace rebloom {

REGISTER_COMPONENT(NavMeshModifier);
REGISTER_ASSET(NavigationRules);

std::vector<NavSource> NavigationRules::CollectSources(const SceneObject& root) const {
    std::vector<NavSource> sources;
    for (const Collider* collider : root.FindAll<Collider>()) {
        if (!collider->IsRunning() || collider->Body()) {
            continue;
        }
        const NavArea area = AreaOf(collider->Object());
        if (const ColliderShape shape = collider->WorldShape();
            area != NavArea::ignored && shape.IsValid()) {
            // Colliders that are not walkable are kept as well, because they still block the way.
            sources.push_back({shape, area == NavArea::walkable});
        }
    }
    return sources;
}

// The first match wins: an enabled modifier, then the obstacle layers, then the walkable ones. As
// `walkableLayers` defaults to all layers, testing it first would hide every obstacle layer.
NavArea NavigationRules::AreaOf(const SceneObject& object) const {
    if (const auto* modifier = object.FindInParents<NavMeshModifier>();
        modifier && modifier->IsEnabled()) {
        return modifier->area;
    }
    if (obstacleLayers.Contains(object.GetLayer())) {
        return NavArea::notWalkable;
    }
    return walkableLayers.Contains(object.GetLayer()) ? NavArea::walkable : NavArea::ignored;
}

}  // namespace rebloom
