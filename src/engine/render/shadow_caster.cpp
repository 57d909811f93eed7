#include "engine/render/shadow_caster.h"

#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace rebloom {
namespace {

constexpr size_t rimPoints = 12;
/// Shadows lie on whatever is lower than this, such as roads and pavements.
constexpr float coveredHeight = 0.2f;
/// A share of the true length: whole shadows would bury a street.
constexpr float lengthShare = 0.55f;
constexpr float blurPerMetre = 0.1f;
constexpr float leastBlur = 0.12f;
constexpr float mostBlur = 0.4f;

struct RimPoint {
    Vec3 position;
    Vec3 outward;
};

/// The footprint's rim on the ground: an ellipse, or a rectangle with three points to a corner.
std::array<RimPoint, rimPoints> RimOf(const ShadowCaster& caster) {
    const Vec3 center = Flat(caster.placement * Vec4(caster.bounds.Center(), 1.0f));
    const Vec3 half = caster.bounds.Size() * 0.5f;
    std::array<Vec3, 3> axes;
    for (int i = 0; i < 3; ++i) {
        axes[i] = Flat(caster.placement[i]) * half[i];
    }
    std::ranges::sort(axes, std::greater{}, LengthSquared);  // the most upright one drops out
    const Vec3 along = Normalized(axes[0]);
    const Vec3 across = Cross(axis::up, along);
    const auto reach = [&](Vec3 direction) {
        return std::abs(Dot(axes[0], direction)) + std::abs(Dot(axes[1], direction)) +
               std::abs(Dot(axes[2], direction));
    };

    std::array<RimPoint, rimPoints> rim;
    for (size_t i = 0; i < rimPoints; ++i) {
        const float angle = 2.0f * pi * (i + 0.5f) / rimPoints;
        const Vec2 unit(std::cos(angle), std::sin(angle));
        const Vec2 spot = caster.footprint == Footprint::box ? glm::sign(unit) : unit;
        rim[i] = {center + along * reach(along) * spot.x + across * reach(across) * spot.y,
                  along * unit.x + across * unit.y};
    }
    return rim;
}

/// Slides a ground point toward the eye: it keeps its place on the screen and clears the kerbs.
Vec3 Lifted(Vec3 point, Vec3 eye) {
    return eye.y > coveredHeight ? Lerp(point, eye, coveredHeight / eye.y) : point;
}

}  // namespace

void ShadowCaster::Paint(const View& view, const Sunlight& sun, DrawList& world) const {
    constexpr float lowestSun = 0.3f;
    const Bounds box = bounds.Transformed(placement);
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

    const Color color = sun.shadowColor.WithAlpha(sun.shadowColor.a * opacity);
    const float inset = std::min(blur, width / 4.0f);
    const float outset = std::min(blur, width);
    const auto rim = RimOf(*this);
    std::array<DrawVertex, rimPoints> core;
    std::array<DrawVertex, rimPoints> fringe;
    for (size_t i = 0; i < rimPoints; ++i) {
        const auto [position, outward] = rim[i];
        const Vec3 cast = position + (Dot(outward, slant) > 0.0f ? farShift : nearShift);
        core[i] = {.position = Lifted(cast - outward * inset, view.Position()), .color = color};
        fringe[i] = {.position = Lifted(cast + outward * outset, view.Position()),
                     .color = color.WithAlpha(0.0f)};
    }
    world.AddPolygon({}, core);
    for (size_t i = 0, last = rimPoints - 1; i < rimPoints; last = i++) {
        world.AddQuad({}, {core[last], core[i], fringe[i], fringe[last]});
    }
}

}  // namespace rebloom
