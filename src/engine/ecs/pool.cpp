/*
 * Keeps members in order of arrival, and `places` as the way back from an entity's index to its
 * position, so the two must change together.
 */
#include "engine/ecs/pool.h"

namespace rebloom {

void PoolMembers::Insert(Entity entity) {
    if (gaps > members.size() / 2) {
        CloseGaps();  // also a pool that nobody walks must not grow for ever
    }
    if (entity.index >= places.size()) {
        places.resize(entity.index + 1, nowhere);
    }
    places[entity.index] = static_cast<uint32_t>(members.size());
    members.push_back(entity);
}

void PoolMembers::Erase(Entity entity) {
    members[places[entity.index]] = {};
    places[entity.index] = nowhere;
    ++gaps;
}

void PoolMembers::CloseGaps() {
    // Positions must hold still while a loop walks, so the gaps then wait for a later call.
    if (gaps == 0 || walkers > 0) {
        return;
    }
    std::erase(members, Entity{});
    for (uint32_t place = 0; place < members.size(); ++place) {
        places[members[place].index] = place;
    }
    gaps = 0;
}

}  // namespace rebloom
