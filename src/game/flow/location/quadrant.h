#pragma once

#include <array>

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class Game;

/// A square grid over the ground that keeps the search for a near entity local. Its object stands
/// at the corner of the first cell; points outside belong to the cells at the edge.
class Quadrant : public Component {
public:
    /// An entity, and the point at which it was added.
    struct Member {
        Entity entity;
        Vec3 position;
    };

    /// From a cell to a neighbour, in columns and rows.
    struct Step {
        int x;
        int z;
    };
    static constexpr std::array<Step, 8> toNeighbours{
        {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    struct Cell {
        static constexpr int none = -1;

        /// Places in `cells`, a step of `toNeighbours` away each, or `none` beyond the edge.
        std::array<int, 8> neighbours{};
        std::vector<Member> members;
    };

    int size = 16;        // cells along a side
    float scale = 20.0f;  // a cell's side

    FIELDS(size, scale)

    /// The cell in column x and row z is at `x * size + z`.
    std::vector<Cell> cells;

    void Generate();
    int GetCellIndex(Vec3 worldPosition) const;
    Vec3 GetCellWorldPosition(int cellIndex) const;
    Vec3 GetCellCenter(int cellIndex) const;

    /// Returns the index of the cell that took it.
    int AddEntity(Entity entity, Vec3 worldPosition);
    void ClearEntities();

    /// Visits the members of the cell under the point, then those of its neighbours. A neighbour
    /// is skipped when all that it takes lies at least `squaredReach()` away, seen from above: a
    /// search for the nearest member passes its best squared distance so far.
    void ForEachNear(Vec3 worldPosition, auto&& visit, auto&& squaredReach) const {
        const Vec3 place = PlaceOf(worldPosition);
        const int index = CellAt(place);
        const Cell& cell = cells[index];
        std::ranges::for_each(cell.members, visit);
        const SquaredGaps gaps = GapsAround(index, place);
        for (size_t slot = 0; slot < toNeighbours.size(); ++slot) {
            const int neighbour = cell.neighbours[slot];
            if (neighbour != Cell::none && gaps.To(toNeighbours[slot]) < squaredReach()) {
                std::ranges::for_each(cells[neighbour].members, visit);
            }
        }
    }

    void Check(Problems& problems) const override;

private:
    /// A world point in cell units, from the corner of the first cell.
    Vec3 PlaceOf(Vec3 worldPosition) const { return (worldPosition - Position()) / scale; }
    int CellAt(Vec3 place) const;
    /// The squared world distances, seen from above, from a place in a cell to the columns and
    /// rows of cells on either side, made a little short so that rounding never hides a member.
    struct SquaredGaps {
        std::array<float, 3> x;  // by step, from -1
        std::array<float, 3> z;

        float To(Step step) const { return x[step.x + 1] + z[step.z + 1]; }
    };
    SquaredGaps GapsAround(int cellIndex, Vec3 place) const;
};

/// A level's grids.
class LocationQuadrants : public Component {
public:
    Ref<Quadrant> treesQuadrant;
    Ref<Quadrant> ruinsQuadrant;

    FIELDS(treesQuadrant, ruinsQuadrant)

    void Init();
};

class Quadrants : public Component {
public:
    void Init(Game& game);
};

}  // namespace rebloom
