#pragma once

#include "engine/content/asset.h"

namespace rebloom {

class Picture;

/// One cell of a picture that is divided into a grid. Sprites of one sheet share a draw call.
class ParticleSprite : public Asset {
public:
    const Picture* sheet = nullptr;
    Vec2 grid{1.0f};  // columns and rows
    Vec2 cell{0.0f};  // from the top left

    FIELDS(sheet, grid, cell)

private:
    void Prepare(Problems& problems) override;
};

enum class Facing {
    Camera,
    Ground,
    /// Toward the camera, with the sprite's top pointing the way it flies.
    Travel,
};
ENUM_NAMES(Facing, Camera, Ground, Travel)

/// How a system's particles are drawn. Curves run over a particle's life, 0..1.
struct ParticleLook {
    /// None draws a plain square.
    const ParticleSprite* sprite = nullptr;
    Facing facing = Facing::Camera;
    /// Each particle takes one at random.
    std::vector<Color> colors{Color{}};
    Gradient colorOverLife;
    Curve alphaOverLife = Curve::Constant(1.0f);
    Curve sizeOverLife = Curve::Constant(1.0f);
    /// Height over width.
    float stretch = 1.0f;
    /// 0 covers what lies behind, 1 adds to it like light.
    float glow = 0.0f;

    FIELDS(sprite, facing, colors, colorOverLife, alphaOverLife, sizeOverLife, stretch, glow)

    void Prepare(Problems& problems) const;
};

}  // namespace rebloom
