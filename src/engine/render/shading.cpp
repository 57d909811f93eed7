/*
 * Works out the clip position, texture coordinates and two colours of a vertex, one in sunlight
 * and one in shade. The constructor gathers what all vertices of a renderer's slot share, namely
 * matrices, tones and texture mapping, so that Shade needs just the vertex. Tones are multiplied
 * by opacity beforehand. The alpha bytes carry the coverage in one colour and how far the vertex
 * faces the sun in the other.
 */
#include "engine/render/shading.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/render/view.h"

namespace rebloom {
namespace {

// Within each tone a little modelling is left, or a roof and the wall below it would be one patch.
constexpr float grazingLight = 0.42f;
constexpr float fullLightFacing = 0.76f;
constexpr float skyLight = 0.1f;
// Upright faces darken toward the ground.
constexpr float contactHeight = 0.9f;
constexpr float contactDarkening = 0.08f;
constexpr float gleamFrom = 0.86f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

uint8_t Byte(float value) {
    // Rounds to the nearest step and caps at 255, so 0.5 gives 128. The value must not be
    // negative.
    return static_cast<uint8_t>(std::min(value * 255.0f + 0.5f, 255.0f));
}

Pixel Packed(const Vec3& rgb, float alpha) {
    return {Byte(rgb.r), Byte(rgb.g), Byte(rgb.b), Byte(alpha)};
}

/// Turns normals as the matrix turns surfaces, whatever its scales; the length is not kept.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // Cofactors are the inverse transpose times the determinant, so there is no division to fail
    // on a flat scale. Mirroring makes that factor negative and would point normals inward, hence
    // the sign.
    const glm::mat3 cofactors(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1]));
    return glm::determinant(m) < 0.0f ? -cofactors : cofactors;
}

}  // namespace

Shading::Shading(const MeshRenderer& renderer, int slot, const View& view, const Sunlight& sun) {
    constexpr float leastVolume = 1e-12f;
    const Mat4& toWorld = renderer.Object().WorldMatrix();
    toClip = view.WorldToClip() * toWorld;
    normalToWorld = NormalMatrix(toWorld);
    height = glm::transpose(toWorld)[1];
    toSun = -sun.direction;
    gleamNormal = Normalized(toSun - view.Forward());

    MaterialProperties values = renderer.properties;
    if (const Material* material = renderer.GetMaterial(slot)) {
        values = values.Over(*material);
        blend = material->blend;
        isLit = !material->unlit;
        gloss = material->gloss;
    }
    ChooseTones(values, sun);
    if (values.texture) {
        MapTexture(values, renderer.model->GetMesh().bounds, toWorld);
    }
    // Comes after ChooseTones, which sets opacity too. The negated test also catches a determinant
    // that is NaN.
    if (!(std::abs(glm::determinant(glm::mat3(toWorld))) > leastVolume)) {
        opacity = 0.0f;
    }
}

void Shading::ChooseTones(const MaterialProperties& values, const Sunlight& sun) {
    // Alpha means saturation on an opaque material and opacity on the others.
    const Color color = values.color.value_or(colors::white);
    (blend == Blend::opaque ? vividness : opacity) = Clamp01(color.a);
    // With premultiplied blending, an alpha of 0 adds light without dimming what lies behind.
    cover = blend == Blend::additive ? 0.0f : opacity;

    sunnyTone = shadedTone = Rgb(color) * opacity;
    if (isLit) {
        sunnyTone *= Rgb(sun.color);
        shadedTone = Rgb(values.colorDim.value_or(color * sun.shadeTint) * sun.color) * opacity;
    }
}

void Shading::MapTexture(const MaterialProperties& values, const Bounds& bounds,
                         const Mat4& toWorld) {
    texture = &values.texture->AsTexture();
    // An unset size compares as less than 0, which stretches the texture over the mesh instead.
    // With a size of 4, a point at world x 6 gets u 1.5.
    if (values.textureSize > 0.0f) {
        const Mat4 rows = glm::transpose(toWorld);
        u = rows[0] / *values.textureSize;
        v = -rows[2] / *values.textureSize;
    } else {
        const Vec3 size = bounds.Size();
        // Leaves out the thinnest axis: bounds of 4 by 0.1 by 3 are mapped along x and z.
        const int across = size.x < std::min(size.y, size.z) ? 2 : 0;
        const int along = across == 0 && size.y < size.z ? 2 : 1;
        u[across] = 1.0f / size[across];
        u.w = -bounds.min[across] / size[across];
        v[along] = -1.0f / size[along];
        v.w = bounds.max[along] / size[along];
    }
    const Vec4 tiling = values.tilingAndOffset.value_or(Vec4(1.0f, 1.0f, 0.0f, 0.0f));
    u = u * tiling.x + Vec4(0.0f, 0.0f, 0.0f, tiling.z);
    v = v * tiling.y + Vec4(0.0f, 0.0f, 0.0f, tiling.w);
}

SurfaceVertex Shading::Shade(const MeshVertex& vertex) const {
    const Vec4 position(vertex.position, 1.0f);
    Vec3 own = Rgb(vertex.color);
    if (vividness < 1.0f) {
        own = Lerp(Vec3(Dot(own, {0.3f, 0.59f, 0.11f})), own, vividness);
    }

    Vec3 sunny = own * sunnyTone;
    Vec3 shaded = own * shadedTone;
    float facing = 1.0f;
    if (isLit) {
        const Vec3 normal = glm::normalize(normalToWorld * vertex.normal);
        facing = Dot(normal, toSun);
        // A wall at height 0.45 is halfway near the ground, which costs it 4 percent; faces that
        // look straight up or down lose nothing.
        const float nearGround = Clamp01(1.0f - HeightOf(vertex) / contactHeight);
        const float openness = 1.0f - contactDarkening * nearGround * (1.0f - normal.y * normal.y);
        // Has to read shaded before the next step changes it. Facing 0 goes 42 percent of the way
        // to the sunny tone, 0.76 all the way, and 1 about 118 percent, which a clamped blend
        // would cut off.
        sunny = openness * LerpUnclamped(shaded, sunny,
                                         LerpUnclamped(grazingLight, 1.0f,
                                                       std::max(facing, 0.0f) / fullLightFacing));
        shaded *= openness * (1.0f + skyLight * normal.y);
        if (gloss > 0.0f) {
            sunny += gloss * opacity * glm::smoothstep(gleamFrom, 1.0f, Dot(normal, gleamNormal));
        }
    }
    return {toClip * position,
            texture ? Vec2(glm::dot(u, position), glm::dot(v, position)) : Vec2(0.0f),
            Packed(sunny, vertex.color.a * cover), Packed(shaded, facing * 0.5f + 0.5f)};
}

}  // namespace rebloom
