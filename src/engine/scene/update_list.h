#pragma once

#include <vector>

namespace rebloom {

class Component;

/// The running components that get one kind of update, in the order in which they started.
class UpdateList {
public:
    enum Kind { fixedUpdate, update, lateUpdate, kinds };

    explicit UpdateList(Kind kind) : kind(kind) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Components that are added meanwhile wait for the next run.
    void Run();

private:
    void CloseGaps();

    Kind kind;
    std::vector<Component*> components;  // null where one has left
    bool hasGaps = false;
};

}  // namespace rebloom
