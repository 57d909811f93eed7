#include "engine/ecs/filter.h"

#include <span>

namespace rebloom {

PoolMembers& Conditions::Smallest() const {
    return *std::ranges::min(std::span(required).first(requiredCount), {}, &PoolMembers::Count);
}

size_t Conditions::NextMatch(const PoolMembers& pool, size_t from, size_t end) const {
    for (size_t place = from; place < end; ++place) {
        const Entity entity = pool.Members()[place];
        const auto has = [&](const PoolMembers* other) {
            return other == &pool || other->Has(entity);
        };
        if (entity && std::ranges::all_of(std::span(required).first(requiredCount), has) &&
            std::ranges::none_of(std::span(forbidden).first(forbiddenCount), has)) {
            return place;
        }
    }
    return end;
}

int Conditions::CountMatches() const {
    const PoolMembers& pool = Smallest();
    const size_t end = pool.Members().size();
    int count = 0;
    for (size_t place = 0; (place = NextMatch(pool, place, end)) < end; ++place) {
        ++count;
    }
    return count;
}

Entity Conditions::FirstMatch() const {
    const PoolMembers& pool = Smallest();
    const size_t end = pool.Members().size();
    const size_t place = NextMatch(pool, 0, end);
    return place < end ? pool.Members()[place] : Entity{};
}

}  // namespace rebloom
