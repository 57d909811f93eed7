/*
 * Builds a scene with a fixed grid of boxes and randomly placed capsules, for benchmarks that need
 * many colliders around them.
 */
#pragma once

#include "tests/support/yard.h"

namespace rebloom {

/// The colliders of a large level: 128 by 128, with 16 buildings and 400 trees.
struct Town : Yard {
    static constexpr float width = 128.0f;

    Town() {
        AddGround(width);
        for (const float x : {-42.0f, -14.0f, 14.0f, 42.0f}) {
            for (const float z : {-42.0f, -14.0f, 14.0f, 42.0f}) {
                AddBox({x, 0.0f, z}, Vec3(5.0f));
            }
        }
        for (int tree = 0; tree < 400; ++tree) {
            Add<CapsuleCollider>("Obstacle", AnyPlace() + axis::up).radius = 0.35f;
        }
    }

    Vec3 AnyOffset(float reach) {
        return {scene.random.Range(-reach, reach), 0.0f, scene.random.Range(-reach, reach)};
    }
    // Reaches 128 * 0.5 - 2 = 62 to either side of the origin on x and z.
    Vec3 AnyPlace() { return AnyOffset(width * 0.5f - 2.0f); }
};

}  // namespace rebloom
