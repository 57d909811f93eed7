#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

namespace rebloom {

/// Which layers collide with which; it is symmetric. It starts with no pair colliding.
class CollisionMatrix {
public:
    void Set(Layer a, Layer b, bool collide);
    LayerMask CollidingWith(Layer layer) const { return rows[layer.index]; }

private:
    std::array<LayerMask, Layer::limit> rows;
};

/// The matrix that the game starts with: collisions.json.
class CollisionRules : public Asset {
public:
    struct Rule {
        Layer layer;
        LayerMask collidesWith;

        FIELDS(layer, collidesWith)
    };

    std::vector<Rule> rules;

    FIELDS(rules)

    CollisionMatrix ToMatrix() const;
};

}  // namespace rebloom
