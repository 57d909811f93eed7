/*
 * Passes walking queries on to the mesh of the surface that landed last, and chooses the rules
 * that builds use. Without a current mesh, a query returns an empty result.
 */
#include "engine/navigation/navigation.h"

#include "engine/content/content.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_rules.h"

namespace rebloom {

Navigation::Navigation(Content& content) : defaultRules(std::make_unique<NavigationRules>()) {
    if (content.PathOf("navigation.json")) {
        rules = content.LoadAsset<NavigationRules>("navigation");
    }
}

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius) const {
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->Nearest(point, radius) : std::nullopt;
}

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to) const {
    NavRoute fresh;
    return CalculatePath(from, to, fresh);
}

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to, NavRoute& route) const {
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->FindPath(from, to, route) : NavPath{};
}

const NavigationRules& Navigation::Rules() const {
    return rules ? *rules : *defaultRules;
}

// Looked up afresh for each query, since the surface can stop running in between. There is no
// falling back to a surface that landed earlier.
const NavMesh* Navigation::CurrentMesh() const {
    return surface && surface->IsRunning() ? surface->mesh.get() : nullptr;
}

}  // namespace rebloom
