/*
 * Sorts entities into the cells of a square grid, so that a search near a point looks at one cell
 * and its neighbours. `Generate` must run before entities are added or searched for, as it makes
 * the cells and links them. Adding and searching both turn a world point into a cell through the
 * object's position and `scale`, so changing either while members are stored would make the two
 * disagree.
 */
#include "game/flow/location/quadrant.h"

namespace rebloom {

REGISTER_COMPONENT(Quadrant);
REGISTER_COMPONENT(LocationQuadrants);
REGISTER_COMPONENT(Quadrants);

void Quadrant::Generate() {
    // Fresh cells also drop the members of the old ones.
    cells.assign(size * size, {});
    for (int index = 0; index < size * size; ++index) {
        // With `size` 16, cell 17 is column 1, row 1, and step (-1, 1) leads to cell 2. Without
        // the bounds test a step below row 0 would wrap into the column before.
        std::ranges::transform(toNeighbours, cells[index].neighbours.begin(), [&](Step step) {
            const int x = index / size + step.x;
            const int z = index % size + step.z;
            return x >= 0 && x < size && z >= 0 && z < size ? x * size + z : Cell::none;
        });
    }
}

int Quadrant::GetCellIndex(Vec3 worldPosition) const {
    return CellAt(PlaceOf(worldPosition));
}

int Quadrant::CellAt(Vec3 place) const {
    // Clamps before the cast, so that a far point can't overflow the int: with `size` 16, 15.7 and
    // 900 both give lane 15.
    const auto lane = [&](float at) { return static_cast<int>(std::clamp(at, 0.0f, size - 1.0f)); };
    return lane(place.x) * size + lane(place.z);
}

Quadrant::SquaredGaps Quadrant::GapsAround(int cellIndex, Vec3 place) const {
    constexpr float slack = 0.001f;  // of a cell
    const auto squared = [&](float gap) {
        const float distance = std::max(gap - slack, 0.0f) * scale;
        return distance * distance;
    };
    // A point beyond the grid belongs to a cell at the edge, and lies more than a cell from the
    // column or row next to it.
    const auto across = [&](int lane, float at) {
        // The middle 0 stands for staying in the lane. At 2.25 in lane 2 with `scale` 20, the gap
        // to lane 1 is 0.249 cells after the slack, or 4.98 units, squared about 24.8.
        return std::array{squared(at - lane), 0.0f, squared(lane + 1 - at)};
    };
    return {across(cellIndex / size, place.x), across(cellIndex % size, place.z)};
}

Vec3 Quadrant::GetCellWorldPosition(int cellIndex) const {
    return Position() + Vec3(cellIndex / size, 0.0f, cellIndex % size) * scale;
}

Vec3 Quadrant::GetCellCenter(int cellIndex) const {
    return GetCellWorldPosition(cellIndex) + Vec3(0.5f, 0.0f, 0.5f) * scale;
}

int Quadrant::AddEntity(Entity entity, Vec3 worldPosition) {
    const int index = GetCellIndex(worldPosition);
    cells[index].members.push_back({entity, worldPosition});
    return index;
}

void Quadrant::ClearEntities() {
    for (Cell& cell : cells) {
        cell.members.clear();
    }
}

void Quadrant::Check(Problems& problems) const {
    problems.Require(size > 0 && size <= 1024, "size", "must lie between 1 and 1024");
    problems.Require(scale > 0.0f, "scale", "must be above 0");
}

void LocationQuadrants::Init() {
    for (const Ref<Quadrant>& quadrant : {treesQuadrant, ruinsQuadrant}) {
        if (quadrant) {
            quadrant->Generate();
        }
    }
}

void Quadrants::Init(Game&) {
    LogInfo("Quadrants.Init()");
}

}  // namespace rebloom
