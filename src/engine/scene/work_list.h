#pragma once

#include <algorithm>
#include <vector>

namespace rebloom {

/// The components that a subsystem serves, in the order in which they came. They may come and go
/// while it is being walked.
template <class T>
class WorkList {
public:
    void Add(T& member) { members.push_back(&member); }
    void Remove(T& member) { std::ranges::replace(members, &member, nullptr); }

    /// Newcomers are visited in the same walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        std::erase(members, nullptr);
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i]) {
                visit(*members[i]);
            }
        }
    }

private:
    std::vector<T*> members;  // null where one has left
};

}  // namespace rebloom
