#pragma once

#include <cstddef>

namespace rebloom {

/// Numbers types 0, 1, 2, ... in the order of their first use, separately for each `Family`.
template <class Family>
class TypeIndex {
public:
    template <class T>
    static size_t Of() {
        static const size_t index = next++;
        return index;
    }

private:
    static inline size_t next = 0;
};

}  // namespace rebloom
