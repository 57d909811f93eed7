/*
 * Judges whether a shape can take part in the world and finds its bounds there.
 */
#include "engine/physics/collider_shape.h"

#include "engine/render/mesh.h"

namespace rebloom {

bool ColliderShape::IsValid() const {
    constexpr float thinnest = 1e-4f;
    const bool hasVolume =
        glm::all(glm::greaterThan(glm::abs(extents), Vec3(thinnest))) && IsFinite(extents);
    const bool hasPlace = IsFinite(center) && std::isfinite(glm::length(rotation));
    return hasVolume && hasPlace && (kind != Kind::Mesh || (mesh && !mesh->bounds.IsEmpty()));
}

Bounds ColliderShape::WorldBounds() const {
    // Box, sphere and capsule extents are half sizes, so they scale a cube from -1 to 1. A Mesh
    // shape must have its mesh set.
    const Bounds local = kind == Kind::Mesh ? mesh->bounds : Bounds{Vec3(-1.0f), Vec3(1.0f)};
    return local.Transformed(Compose(center, rotation, extents));
}

}  // namespace rebloom
