/*
 * Finds operations by name and runs them on an object's components. RegisterOperation fills a
 * table; Send and Prepare both go through Dispatch, which either runs what it finds or only asks
 * whether it exists.
 */
#include "engine/scene/calls.h"

namespace rebloom {
namespace {

std::multimap<std::string_view, Operation>& Operations() {
    // Made on first use, so it is ready however early a registration comes. Several types may
    // register the same name, hence the multimap.
    static std::multimap<std::string_view, Operation> operations;
    return operations;
}

bool Dispatch(SceneObject& target, std::string_view operation, bool run) {
    if (operation == "Activate" || operation == "Deactivate") {
        // When only asked, it sets the state that the object already has.
        target.SetActive(run ? operation == "Activate" : target.IsActiveSelf());
        return true;
    }
    const auto [first, last] = Operations().equal_range(operation);
    bool isKnown = false;
    for (size_t i = 0; i < target.Components().size(); ++i) {  // by index: operations may add some
        Component& component = *target.Components()[i];
        // At most one entry runs for each component, but later components still get their turn
        // after a match.
        isKnown |= std::any_of(first, last,
                               [&](const auto& entry) { return entry.second(component, run); });
    }
    return isKnown;
}

}  // namespace

void RegisterOperation(std::string_view name, Operation operation) {
    Operations().emplace(name, operation);
}

bool Send(SceneObject& target, std::string_view operation) {
    return Dispatch(target, operation, true);
}

void Call::Prepare(Problems& problems) const {
    if (problems.Require(target != nullptr, "target", "is missing")) {
        problems.Require(Dispatch(*target, operation, false), "operation",
                         fmt::format("\"{}\" has no operation \"{}\"", target->name, operation));
    }
}

void Invoke(const Calls& calls) {
    for (const Call& call : calls) {
        if (call.target) {
            Send(*call.target, call.operation);
        }
    }
}

}  // namespace rebloom
