/*
 * Keeps the colliding layers as one mask per layer and builds that table from a list of rules.
 */
#include "engine/physics/collision_matrix.h"

namespace rebloom {

REGISTER_ASSET(CollisionRules);

void CollisionMatrix::Set(Layer a, Layer b, bool collide) {
    rows[a.index] = collide ? rows[a.index].With(b) : rows[a.index].Without(b);
    rows[b.index] = collide ? rows[b.index].With(a) : rows[b.index].Without(a);
}

CollisionMatrix CollisionRules::ToMatrix() const {
    CollisionMatrix matrix;
    for (const Rule& rule : rules) {
        // Pairs are only switched on here, so a rule for either of two layers is enough.
        for (Layer other; other.index < Layer::limit; ++other.index) {
            if (rule.collidesWith.Contains(other)) {
                matrix.Set(rule.layer, other, true);
            }
        }
    }
    return matrix;
}

}  // namespace rebloom
