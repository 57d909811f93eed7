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
    struct Cell {
        static constexpr int none = -1;

        /// Places in `cells`, row by row from the far left.
        std::array<int, 8> neighbours{};
        std::vector<Entity> entities;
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

    /// Visits the entities of the cell under the point, then those of its neighbours.
    void ForEachNear(Vec3 worldPosition, auto&& visit) const {
        const Cell& cell = cells[GetCellIndex(worldPosition)];
        std::ranges::for_each(cell.entities, visit);
        for (int neighbour : cell.neighbours) {
            if (neighbour != Cell::none) {
                std::ranges::for_each(cells[neighbour].entities, visit);
            }
        }
    }

    void Check(Problems& problems) const override;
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
