#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rebloom {

/// The name of a state or a parameter, hashed. Text converts to one wherever it is asked for; keep
/// one to hash only once.
class AnimationId {
public:
    constexpr AnimationId() = default;
    constexpr AnimationId(std::string_view name) {
        for (const char letter : name) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * fnvPrime;
        }
    }
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}

    bool operator==(const AnimationId&) const = default;

private:
    static constexpr uint32_t fnvPrime = 16777619u;

    uint32_t hash = 2166136261u;
};

}  // namespace rebloom
