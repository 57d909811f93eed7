#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/type_index.h"
#include "engine/ecs/filter.h"

namespace rebloom {

/// Entities and their components, which are plain records, at most one of each type.
class World {
public:
    Entity Create();
    /// A new entity with these components.
    template <class... Ts>
    Entity Create(Ts... components) {
        const Entity entity = Create();
        (Add<Ts>(entity, std::move(components)), ...);
        return entity;
    }
    void Delete(Entity entity);
    bool IsAlive(Entity entity) const {
        return entity && entity.index < slots.size() &&
               slots[entity.index].generation == entity.generation;
    }
    int EntityCount() const { return static_cast<int>(slots.size() - freeIndices.size()); }

    template <class T>
    bool Has(Entity entity) {
        return PoolOf<T>().Has(entity);
    }

    /// Null when the entity has none.
    template <class T>
    T* Find(Entity entity) {
        Pool<T>& pool = PoolOf<T>();
        return pool.Has(entity) ? &pool.At(entity) : nullptr;
    }

    /// For a component that must be there: a missing one is logged as an error.
    template <class T>
    T& Get(Entity entity) {
        if (T* component = Find<T>(entity)) {
            return *component;
        }
        ReportMissing(typeid(T));
        return PoolOf<T>().Scratch();
    }

    /// Adding a second one is a misuse: it warns and keeps the first. A stale id gets nothing.
    template <class T>
    T& Add(Entity entity, T value = {}) {
        if (T* component = Find<T>(entity)) {
            ReportRepeated();
            return *component;
        }
        if (!IsAlive(entity)) {
            return PoolOf<T>().Scratch();
        }
        ++slots[entity.index].componentCount;
        return PoolOf<T>().Add(entity, std::move(value));
    }

    /// The entity's component, added with its defaults if there is none.
    template <class T>
    T& Ensure(Entity entity) {
        T* component = Find<T>(entity);
        return component ? *component : Add<T>(entity);
    }

    /// Does nothing when there is none. Removing the last component deletes the entity. References
    /// to the component stay readable until that type is added at the same place again.
    template <class T>
    void Remove(Entity entity) {
        Remove(PoolOf<T>(), entity);
    }

    template <class T>
    void RemoveAll() {
        for (auto [entity, component] : Filter<T>()) {
            Remove<T>(entity);
        }
    }

    template <class... Ts>
    EntityFilter<Ts...> Filter() {
        return {*this, PoolOf<Ts>()...};
    }

    template <class T>
    Pool<T>& PoolOf() {
        const size_t index = TypeIndex<World>::Of<T>();
        if (index >= pools.size() || !pools[index]) [[unlikely]] {
            Install(index, std::make_unique<Pool<T>>());
        }
        return static_cast<Pool<T>&>(*pools[index]);
    }

private:
    struct Slot {
        uint32_t generation = 1;
        int componentCount = 0;
    };

    static void ReportMissing(const std::type_info& type);
    static void ReportRepeated();
    void Install(size_t index, std::unique_ptr<PoolMembers> pool);
    void Remove(PoolMembers& pool, Entity entity);

    std::vector<Slot> slots;
    std::vector<uint32_t> freeIndices;
    std::vector<std::unique_ptr<PoolMembers>> pools;
};

template <class... Ts>
template <class... Us>
EntityFilter<Ts...> EntityFilter<Ts...>::With() const {
    EntityFilter narrowed = *this;
    (narrowed.conditions.Require(world->PoolOf<Us>()), ...);
    return narrowed;
}

template <class... Ts>
template <class... Us>
EntityFilter<Ts...> EntityFilter<Ts...>::Without() const {
    EntityFilter narrowed = *this;
    (narrowed.conditions.Forbid(world->PoolOf<Us>()), ...);
    return narrowed;
}

}  // namespace rebloom
