#pragma once

#include <cstdint>

namespace rebloom {

/// Names an entity. Once that is deleted the id is stale: it has nothing and deletes nothing, and
/// never comes to mean another entity. The default id is stale from the start.
struct Entity {
    uint32_t index = 0;
    uint32_t generation = 0;

    /// Whether it was ever given an entity; `World::IsAlive` tells whether that still exists.
    explicit operator bool() const { return generation != 0; }
    bool operator==(const Entity&) const = default;
};

}  // namespace rebloom
