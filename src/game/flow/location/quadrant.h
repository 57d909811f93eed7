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

    struct Cell {
        static constexpr int none = -1;

        /// Places in `cells`, row by row from the far left.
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
        const Cell& cell = cells[CellAt(place)];
        std::ranges::for_each(cell.members, visit);
        for (int neighbour : cell.neighbours) {
            if (neighbour != Cell::none && SquaredGapTo(neighbour, place) < squaredReach()) {
                std::ranges::for_each(cells[neighbour].members, visit);
            }
        }
    }

    void Check(Problems& problems) const override;

private:
    /// A world point in cell units, from the corner of the first cell.
    Vec3 PlaceOf(Vec3 worldPosition) const { return (worldPosition - Position()) / scale; }
    int CellAt(Vec3 place) const;
    /// The squared world distance, seen from above, from a place to the nearest point that the
    /// cell takes, made a little short so that rounding never hides a member.
    float SquaredGapTo(int cellIndex, Vec3 place) const;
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
