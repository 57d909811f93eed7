#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ecs/entity.h"

namespace rebloom {

/// The entities that have one type of component, in the order in which they got it.
class PoolMembers {
public:
    virtual ~PoolMembers() = default;

    bool Has(Entity entity) const {
        return entity.index < places.size() && places[entity.index] != nowhere &&
               members[places[entity.index]] == entity;
    }
    /// Whether some entity with this index is in. For a live entity that is the same as `Has`,
    /// without a look at the member itself.
    bool HasIndex(uint32_t index) const {
        return index < places.size() && places[index] != nowhere;
    }
    size_t Count() const { return members.size() - gaps; }

    void Insert(Entity entity);
    /// Leaves a gap, so that nothing moves under a running loop.
    void Erase(Entity entity);

    /// A loop brackets its walk over `Members` with these.
    void BeginWalk() {
        if (gaps > 0) {
            CloseGaps();
        }
        ++walkers;
    }
    void EndWalk() { --walkers; }
    const std::vector<Entity>& Members() const { return members; }

private:
    static constexpr uint32_t nowhere = ~0u;

    void CloseGaps();

    std::vector<Entity> members;
    std::vector<uint32_t> places;  // in `members`, by entity index
    size_t gaps = 0;
    int walkers = 0;
};

/// The components themselves lie in pages by entity index, so a reference to one never moves.
template <class T>
class Pool final : public PoolMembers {
public:
    T& At(Entity entity) { return (*pages[entity.index / pageSize])[entity.index % pageSize]; }

    T& Add(Entity entity, T value) {
        const size_t page = entity.index / pageSize;
        if (page >= pages.size()) {
            pages.resize(page + 1);
        }
        if (!pages[page]) {
            pages[page] = std::make_unique<Page>();
        }
        Insert(entity);
        return At(entity) = std::move(value);
    }

    /// What a misuse gets to write to.
    T& Scratch() { return scratch = T{}; }

private:
    static constexpr size_t pageSize = 256;
    using Page = std::array<T, pageSize>;

    std::vector<std::unique_ptr<Page>> pages;
    T scratch{};
};

}  // namespace rebloom
