/*
 * Checks sprites and looks as they are prepared and reports what is wrong with them.
 */
#include "engine/particles/particle_look.h"

#include "engine/render/picture.h"

namespace rebloom {

REGISTER_ASSET(ParticleSprite);

void ParticleSprite::Prepare(Problems& problems) {
    problems.Require(sheet, "sheet", "is missing");
    // Cells count from 0: in 4 columns, 3 is the last.
    const bool isInGrid = cell.x >= 0.0f && cell.y >= 0.0f && cell.x < grid.x && cell.y < grid.y;
    problems.Require(isInGrid, "cell", "lies outside the grid");
}

void ParticleLook::Prepare(Problems& problems) const {
    problems.Require(!colors.empty(), "colors", "needs at least one");
}

}  // namespace rebloom
