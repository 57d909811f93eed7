#pragma once

#include "engine/base/math.h"
#include "engine/scene/layer.h"

namespace rebloom {

class Collider;

/// What a cast may hit. A plain mask converts to one.
struct CastFilter {
    CastFilter(LayerMask layers = LayerMask::All()) : layers(layers) {}

    /// The same, passing through whatever has a rigid body.
    CastFilter WithoutBodies() const {
        CastFilter filter = *this;
        filter.hitsBodies = false;
        return filter;
    }

    LayerMask layers;
    bool hitsBodies = true;
};

struct RaycastHit {
    /// Good until the end of the frame.
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, has travelled.
    float distance = 0.0f;
    /// On a mesh, the triangle that was hit and the weights of its corners at `point`.
    int triangle = -1;
    Vec3 barycentric;
};

}  // namespace rebloom
