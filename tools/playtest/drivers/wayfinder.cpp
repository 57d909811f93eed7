/*
 * Finds the way for a trip over the navigation mesh and tells what kind of ground a point lies on.
 * SetOut prices the direct way against ways through one point off to the side and keeps the best
 * of these as a detour. Heading then gives a direction from the current position, first to the
 * detour, then to the goal. Route and detour last between calls, so a new trip has to begin with
 * SetOut.
 */
#include "tools/playtest/drivers/wayfinder.h"

#include "engine/navigation/navigation.h"
#include "game/core/game.h"
#include "game/flow/location/locations.h"
#include "game/flow/segments/location_segment.h"
#include "game/worksites/scenery/area_probe.h"
#include "game/worksites/scenery/texture_area.h"

namespace rebloom {
namespace {

constexpr float meshSearchRadius = 5.0f;
constexpr float cornerReach = 0.35f;
constexpr float detourReach = 1.5f;
// Comes on top of the metre itself, so a hurtful metre counts as five.
constexpr float hurtfulMetreCost = 4.0f;
/// A path that ends this near to its goal will do.
constexpr float closeEnough = 2.0f;
constexpr float detourOffsets[] = {-6.0f, 6.0f, -10.0f, 10.0f, -15.0f, 15.0f};

bool HasAreaUnder(const Game& game, Vec3 point, auto isWanted) {
    AreaProbe probe;
    return std::ranges::any_of(probe.AreasUnder(game, Flat(point)), isWanted,
                               &AreaProbe::Hit::area);
}

float LegCost(const Game& game, Vec3 from, Vec3 to) {
    const float length = FlatDistance(from, to);
    float cost = length;
    // Samples the middle of each metre. A leg of 3 m is probed at 0.5, 1.5 and 2.5; if one of
    // these hurts, it costs 3 + 4 = 7.
    for (float metre = 0.5f; metre < length; metre += 1.0f) {
        cost += IsHurtfulGround(game, Lerp(from, to, metre / length)) ? hurtfulMetreCost : 0.0f;
    }
    return cost;
}

}  // namespace

bool IsOpenGround(const Game& game, Vec3 point) {
    const LocationSegment* segment = game.locations->loadedLocation->FindSegmentAt(point);
    // Ground that belongs to no segment counts as open.
    return !segment || segment->isUnlocked;
}

bool IsHurtfulGround(const Game& game, Vec3 point) {
    return HasAreaUnder(game, point, [](const TextureArea* area) {
        return area->textureAreaDamage && area->textureAreaDamage->damageType;
    });
}

bool IsHealingGround(const Game& game, Vec3 point) {
    return HasAreaUnder(game, point,
                        [](const TextureArea* area) { return bool(area->textureAreaHealing); });
}

void Wayfinder::SetOut(Vec3 from, Vec3 goal) {
    route = {};
    detour.reset();
    std::optional<float> cheapest = Cost(from, goal);
    if (!cheapest) {
        return;
    }
    const Vec3 across = Cross(axis::up, Normalized(Flat(goal - from)));
    for (const float offset : detourOffsets) {
        const Vec3 aside = Lerp(from, goal, 0.5f) + across * offset;
        const auto via = game.GetScene().Get<Navigation>().SamplePosition(aside, meshSearchRadius);
        const std::optional<float> there = via ? Cost(from, *via) : std::nullopt;
        const std::optional<float> onward = there ? Cost(*via, goal) : std::nullopt;
        // A detour must save more than one hurtful metre's extra cost. Against a direct way of 30,
        // one of 27 is refused and one of 25 taken; the next must then come in under 21.
        if (onward && *there + *onward < *cheapest - hurtfulMetreCost) {
            cheapest = *there + *onward;
            detour = via;
        }
    }
}

Vec3 Wayfinder::Heading(Vec3 from, Vec3 goal) {
    // A path may end up to closeEnough short of the detour and still count as reaching it, so that
    // slack is added here. Without it the player could stand at the path's end and never turn to
    // the goal.
    if (detour && FlatDistance(from, *detour) < detourReach + closeEnough) {
        detour.reset();
    }
    const NavPath path = FindPath(from, detour.value_or(goal), route);
    // Point 0 is the path's start. Corners within cornerReach are as good as passed, and steering
    // at them would give a direction of almost no length.
    for (int i = 1; i < path.cornerCount; ++i) {
        if (FlatDistance(from, path.points[i]) > cornerReach) {
            return path.points[i] - from;
        }
    }
    return goal - from;
}

std::optional<float> Wayfinder::Cost(Vec3 from, Vec3 goal) const {
    NavRoute fresh;
    const NavPath path = FindPath(from, goal, fresh);
    // Without any path the straight line is priced, and the goal isn't held to be cut off.
    if (path.cornerCount == 0) {
        return LegCost(game, from, goal);
    }
    const Vec3 end = path.Corners().back();
    // A path that fills all its corners may simply have run out of room, so only a shorter one
    // proves that the goal is cut off.
    if (!path.IsComplete() && path.cornerCount < NavPath::maxCorners &&
        FlatDistance(end, goal) > closeEnough) {
        return std::nullopt;
    }
    float cost = FlatDistance(end, goal);
    for (int i = 1; i < path.cornerCount; ++i) {
        cost += LegCost(game, path.points[i - 1], path.points[i]);
    }
    return cost;
}

NavPath Wayfinder::FindPath(Vec3 from, Vec3 goal, NavRoute& kept) const {
    const Navigation& navigation = game.GetScene().Get<Navigation>();
    return navigation.CalculatePath(
        navigation.SamplePosition(from, meshSearchRadius).value_or(from),
        navigation.SamplePosition(goal, meshSearchRadius).value_or(goal), kept);
}

}  // namespace rebloom
