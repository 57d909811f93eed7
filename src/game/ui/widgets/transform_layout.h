#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Keeps its active children in an evenly spaced row.
class TransformLayout : public Component {
public:
    float spacing = 1.0f;
    // The axes that the row runs along.
    bool x = false;
    bool y = false;
    bool z = true;
    /// 0 starts the row at the origin, 0.5 centres it, 1 ends it there.
    float aligment = 0.0f;

    FIELDS(spacing, x, y, z, aligment)

private:
    void Update() override;
};

}  // namespace rebloom
