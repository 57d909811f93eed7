#pragma once

#include "engine/render/material.h"
#include "engine/render/surface_list.h"

namespace rebloom {

/// The toy look of one material slot of one renderer, worked out once and applied to each vertex.
class Shading {
public:
    Shading(const MeshRenderer& renderer, int slot, const View& view, const Sunlight& sun);

    bool IsOpaque() const { return blend == Blend::opaque; }
    bool IsInvisible() const { return opacity <= 0.0f; }
    const Texture* GetTexture() const { return texture; }
    float HeightOf(const MeshVertex& vertex) const {
        return Dot(height, vertex.position) + height.w;
    }
    SurfaceVertex Shade(const MeshVertex& vertex) const;

private:
    void ChooseTones(const MaterialProperties& values, const Sunlight& sun);
    void MapTexture(const MaterialProperties& values, const Bounds& bounds, const Mat4& toWorld);

    Mat4 toClip;
    glm::mat3 normalToWorld;
    /// Its product with a model position is that position's height above the ground.
    Vec4 height;
    Vec3 toSun;
    /// Halfway between the sun and the eye.
    Vec3 gleamNormal;

    Blend blend = Blend::opaque;
    bool isLit = true;
    float gloss = 0.0f;
    Vec3 sunnyTone{1.0f};
    Vec3 shadedTone{1.0f};
    float vividness = 1.0f;
    float opacity = 1.0f;
    /// How much of what lies behind it hides.
    float cover = 1.0f;

    const Texture* texture = nullptr;
    /// The same for the two texture coordinates.
    Vec4 u{0.0f};
    Vec4 v{0.0f};
};

}  // namespace rebloom
