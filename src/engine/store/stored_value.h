#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace rebloom {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The newest value of each key that changed; none for a deleted key.
using StoreChanges = std::map<std::string, std::optional<StoredValue>>;

}  // namespace rebloom
