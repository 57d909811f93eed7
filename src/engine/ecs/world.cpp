/*
 * Hands out entity ids and takes them back. An index is reused, but its generation goes up with
 * each deletion, so older ids no longer match. The component count of a slot must agree with the
 * pools, because deletion stops looking through them once it reaches zero.
 */
#include "engine/ecs/world.h"

#include "engine/base/log.h"

namespace rebloom {

Entity World::Create() {
    if (freeIndices.empty()) {
        freeIndices.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const uint32_t index = freeIndices.back();
    freeIndices.pop_back();
    return {index, slots[index].generation};
}

void World::Delete(Entity entity) {
    if (!IsAlive(entity)) {
        return;
    }
    Slot& slot = slots[entity.index];
    for (size_t i = 0; slot.componentCount > 0; ++i) {
        if (pools[i] && pools[i]->Has(entity)) {
            pools[i]->Erase(entity);
            --slot.componentCount;
        }
    }
    ++slot.generation;
    freeIndices.push_back(entity.index);
}

void World::Remove(PoolMembers& pool, Entity entity) {
    if (!pool.Has(entity)) {
        return;
    }
    pool.Erase(entity);
    // `Delete` then finds a count of zero, so it visits no pool and only retires the id.
    if (--slots[entity.index].componentCount == 0) {
        Delete(entity);
    }
}

void World::Install(size_t index, std::unique_ptr<PoolMembers> pool) {
    pools.resize(std::max(pools.size(), index + 1));
    pools[index] = std::move(pool);
}

void World::ReportMissing(const std::type_info& type) {
    LogError("The entity lacks its component {}", type.name());
}

void World::ReportRepeated() {
    LogWarning("Entity already have that component");
}

}  // namespace rebloom
