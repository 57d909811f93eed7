/*
 * Lays each caster's shadow on the ground as a flat core with a soft fringe round it. Paint works
 * out how far the shadows of the placed box's bottom and top slide away from the sun, and takes
 * the rim from RimOf. It then shifts each rim point by one of the two slides, so that the blob
 * stretches between them.
 */
#include "engine/render/shadow_caster.h"

#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace rebloom {
namespace {

constexpr size_t rimPoints = 12;
/// A share of the true length: whole shadows would bury a street.
constexpr float lengthShare = 0.55f;
constexpr float blurPerMetre = 0.1f;
constexpr float leastBlur = 0.12f;
constexpr float mostBlur = 0.4f;

struct RimPoint {
    Vec3 position;
    Vec3 outward;
};

/// The rim of the shadow's core: an ellipse, or a rectangle with three points to a corner.
std::array<RimPoint, rimPoints> RimOf(const ShadowCaster& caster, float inset) {
    const Vec3 center = Flat(caster.placement * Vec4(caster.bounds.Center(), 1.0f));
    const Vec3 half = caster.bounds.Size() * 0.5f;
    std::array<Vec3, 3> axes;
    for (int i = 0; i < 3; ++i) {
        axes[i] = Flat(caster.placement[i]) * half[i];
    }
    // The longest axis comes first, so the blob lines up with the caster's greatest extent on the
    // ground. The upright axis of an unturned box flattens to nothing and goes last.
    std::ranges::sort(axes, std::greater{}, LengthSquared);
    const Vec3 along = Normalized(axes[0]);
    const Vec3 across = Cross(axis::up, along);
    // Half the extent along a direction: the half axes' shares add up for a box, and combine as a
    // root of squares for a round caster.
    const auto reach = [&](Vec3 direction) {
        const Vec3 parts = glm::abs(direction * glm::mat3(axes[0], axes[1], axes[2]));
        const float whole =
            caster.footprint == Footprint::box ? parts.x + parts.y + parts.z : Length(parts);
        // The inset leaves room for the fringe but takes half at most: with an inset of 0.12, 0.5
        // becomes 0.38, while 0.2 becomes 0.1 and not 0.08.
        return std::max(whole - inset, whole / 2.0f);
    };

    std::array<RimPoint, rimPoints> rim;
    for (size_t i = 0; i < rimPoints; ++i) {
        // The half step puts points at 15, 45 and 75 degrees and so on, never on an axis, so for a
        // box both signs are 1 or -1 and three points share each corner. Their outward directions
        // still differ, which rounds the fringe there.
        const float angle = 2.0f * pi * (i + 0.5f) / rimPoints;
        const Vec2 unit(std::cos(angle), std::sin(angle));
        const Vec2 spot = caster.footprint == Footprint::box ? glm::sign(unit) : unit;
        rim[i] = {center + along * reach(along) * spot.x + across * reach(across) * spot.y,
                  along * unit.x + across * unit.y};
    }
    return rim;
}

}  // namespace

void ShadowCaster::Paint(const View& view, const Sunlight& sun, DrawList& tints) const {
    constexpr float lowestSun = 0.3f;
    const Bounds box = bounds.Transformed(placement);
    // The floor on the divisor keeps a low sun from stretching shadows without limit.
    const Vec3 slant = Flat(sun.direction) * lengthShare / std::max(-sun.direction.y, lowestSun);
    const Vec3 nearShift = slant * std::max(box.min.y, 0.0f);
    const Vec3 farShift = slant * std::max(box.max.y, 0.0f);
    const Vec3 size = box.Size();
    const float width = std::min(size.x, size.z);
    const float blur = std::clamp(size.y * blurPerMetre, leastBlur, mostBlur);
    if (width <= 0.0f || box.max.y <= 0.0f ||
        !view.MaySee(Flat(box.Center()) + farShift, Length(Flat(size)) / 2.0f + Length(farShift))) {
        return;
    }

    const Color color = Lerp(colors::white, sun.shadowColor, opacity);
    // The core was drawn in by the blur, so twice the blur carries the fringe about as far outside
    // the true rim as it starts inside.
    const float fringeWidth = 2.0f * std::min(blur, width);
    const auto rim = RimOf(*this, blur);
    std::array<DrawVertex, rimPoints> core;
    std::array<DrawVertex, rimPoints> fringe;
    for (size_t i = 0; i < rimPoints; ++i) {
        const auto [position, outward] = rim[i];
        const Vec3 cast = position + (Dot(outward, slant) > 0.0f ? farShift : nearShift);
        core[i] = {.position = cast, .color = color};
        fringe[i] = {.position = cast + outward * fringeWidth, .color = colors::white};
    }
    tints.AddPolygon({}, core);
    // Starting from the last point closes the ring.
    for (size_t i = 0, last = rimPoints - 1; i < rimPoints; last = i++) {
        tints.AddQuad({}, {core[last], core[i], fringe[i], fringe[last]});
    }
}

}  // namespace rebloom
