#pragma once

#include "engine/render/painter.h"
#include "engine/scene/work_list.h"

namespace rebloom {

class ParticleSystem;

/// The service that moves and draws the particle systems that are playing; idle ones cost nothing.
/// They are drawn in the order in which they began, so children cover their parents.
class Particles : public Painter {
public:
    void Update(float seconds);
    void Paint(const PaintTarget& target) override;

private:
    friend class ParticleSystem;

    WorkList<ParticleSystem> systems;
};

}  // namespace rebloom
