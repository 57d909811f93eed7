/*
 * Answers questions about a whole filter by walking only the smallest required pool and testing
 * its members against the other pools.
 */
#include "engine/ecs/filter.h"

#include <span>

namespace rebloom {

PoolMembers& Conditions::SmallestOfSeveral() const {
    return *std::ranges::min(std::span(required).first(requiredCount), {}, &PoolMembers::Count);
}

int Conditions::CountMatches() const {
    const PoolMembers& pool = Smallest();
    const size_t end = pool.Members().size();
    int count = 0;
    // `NextMatch` gives `end` when nothing is left, which stops the loop; the step past a match
    // keeps it from being counted twice.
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
