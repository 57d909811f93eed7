#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/reader.h"

namespace rebloom {

/// Checks a list that the rules index without looking: it has entries, and none of them is null.
template <class T>
bool RequireFilled(const std::vector<T*>& list, std::string_view field, Problems& problems) {
    const bool isFilled = !list.empty() && std::ranges::count(list, nullptr) == 0;
    return problems.Require(isFilled, field, "needs entries, and none of them null");
}

}  // namespace rebloom
