#pragma once

#include <memory>
#include <optional>

#include "engine/base/ref.h"
#include "engine/navigation/nav_path.h"

namespace rebloom {

class Content;
class NavigationRules;
class NavMesh;
class NavMeshSurface;

/// Answers where one can walk, from the running surface that was built last (see docs/physics.md).
/// Without one there are no results. Queries allocate nothing.
class Navigation {
public:
    explicit Navigation(Content& content);
    ~Navigation();

    /// The nearest point of the mesh, if one lies within `radius`.
    std::optional<Vec3> SamplePosition(Vec3 point, float radius) const;
    /// Both ends must be on the mesh or within a step or two of it.
    NavPath CalculatePath(Vec3 from, Vec3 to) const;
    /// The same for a walker who asks again and again: it keeps to `route` while that serves.
    NavPath CalculatePath(Vec3 from, Vec3 to, NavRoute& route) const;

private:
    friend class NavMeshSurface;

    const NavigationRules& Rules() const;
    const NavMesh* CurrentMesh() const;

    const NavigationRules* rules = nullptr;
    std::unique_ptr<NavigationRules> defaultRules;  // for content without any
    Ref<NavMeshSurface> surface;
};

}  // namespace rebloom
