#pragma once

#include <algorithm>
#include <tuple>

#include "engine/ecs/pool.h"

namespace rebloom {

class World;

/// The pools that an entity must be in, and must not be in.
class Conditions {
public:
    void Require(PoolMembers& pool) { required.at(requiredCount++) = &pool; }
    void Forbid(PoolMembers& pool) { forbidden.at(forbiddenCount++) = &pool; }

    /// The required pool that is cheapest to walk.
    PoolMembers& Smallest() const {
        return requiredCount == 1 ? *required[0] : SmallestOfSeveral();
    }
    /// The first place from `from` on, and before `end`, where the pool has a match; else `end`.
    /// Every loop step comes here, so it stays inline and plain.
    size_t NextMatch(const PoolMembers& pool, size_t from, size_t end) const {
        const Entity* members = pool.Members().data();
        for (size_t place = from; place < end; ++place) {
            if (Matches(pool, members[place])) {
                return place;
            }
        }
        return end;
    }
    int CountMatches() const;
    Entity FirstMatch() const;

private:
    static constexpr size_t limit = 8;

    PoolMembers& SmallestOfSeveral() const;

    /// Whether the entity at a place of `walked`, which it is known to be in, matches. A member of
    /// a pool is alive, so the other pools need only be asked about its index.
    bool Matches(const PoolMembers& walked, Entity entity) const {
        if (!entity) {
            return false;
        }
        for (size_t index = 0; index < requiredCount; ++index) {
            if (required[index] != &walked && !required[index]->HasIndex(entity.index)) {
                return false;
            }
        }
        for (size_t index = 0; index < forbiddenCount; ++index) {
            if (forbidden[index] == &walked || forbidden[index]->HasIndex(entity.index)) {
                return false;
            }
        }
        return true;
    }

    std::array<PoolMembers*, limit> required{};
    std::array<PoolMembers*, limit> forbidden{};
    size_t requiredCount = 0;
    size_t forbiddenCount = 0;
};

/// The entities that have all of `Ts`, for `for (auto [entity, a, b] : ...)`; the components come
/// as references. The order is repeatable. The loop may add, remove and delete anything: an entity
/// that no longer matches when its turn comes is skipped, and a new one is not visited.
template <class... Ts>
class EntityFilter {
public:
    class Iterator {
    public:
        explicit Iterator(const EntityFilter& filter)
            : filter(filter), walked(filter.conditions.Smallest()) {
            walked.BeginWalk();
            end = walked.Members().size();
            place = filter.conditions.NextMatch(walked, 0, end);
        }
        ~Iterator() { walked.EndWalk(); }
        Iterator(const Iterator&) = delete;

        std::tuple<Entity, Ts&...> operator*() const {
            const Entity entity = walked.Members()[place];
            return {entity, std::get<Pool<Ts>*>(filter.pools)->At(entity)...};
        }
        void operator++() { place = filter.conditions.NextMatch(walked, place + 1, end); }
        bool operator==(std::default_sentinel_t) const { return place == end; }

    private:
        const EntityFilter& filter;
        PoolMembers& walked;
        size_t place;
        size_t end;
    };

    EntityFilter(World& world, Pool<Ts>&... included) : world(&world), pools(&included...) {
        (conditions.Require(included), ...);
    }

    /// Also requires these, without handing them to the loop.
    template <class... Us>
    EntityFilter With() const;
    template <class... Us>
    EntityFilter Without() const;

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const { return conditions.CountMatches(); }
    bool Any() const { return static_cast<bool>(First()); }
    /// The default id when nothing matches.
    Entity First() const { return conditions.FirstMatch(); }

private:
    World* world;
    std::tuple<Pool<Ts>*...> pools;
    Conditions conditions;
};

}  // namespace rebloom
