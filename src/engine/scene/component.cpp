/*
 * Keeps the registry of component types and moves components through their life. `RefreshRunning`
 * compares the switches of a component and its object with the state last in force, and calls
 * hooks for the difference. A component that begins to run queues as a newcomer of the scene; one
 * that stops leaves the update lists. `ShutDown` ends this life for good.
 */
#include "engine/scene/component.h"

namespace rebloom {
namespace {

using ComponentTypes = std::map<std::string_view, ComponentType>;

ComponentTypes& Registry() {
    static ComponentTypes types;
    return types;
}

}  // namespace

void RegisterComponentType(ComponentType type) {
    type.index = Registry().size();
    // The index is the count before insertion, so the first type gets 0 and the last allowed one
    // `componentTypeLimit - 1`.
    if (type.index == componentTypeLimit) {
        Panic("too many component types");
    }
    if (!Registry().emplace(type.name, type).second) {
        Panic(fmt::format("two component types are called {}", type.name));
    }
}

// The result stays valid while more types register, since map nodes don't move.
const ComponentType* FindComponentType(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry == Registry().end() ? nullptr : &entry->second;
}

const ComponentType& ComponentTypeOf(const std::type_info& id) {
    for (const auto& [name, type] : Registry()) {
        if (*type.id == id) {
            return type;
        }
    }
    Panic(fmt::format("the component type {} is not registered", id.name()));
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    if (object->scene) {
        object->scene->doomedComponents.emplace_back(this);
    } else {
        // This deletes the component, so nothing may touch it afterwards.
        object->RemoveComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    GetScene().StopRoutinesOf(*this);
}

void Component::WatchMoves() {
    object->WatchMoves();
}

// Reaching one of these three shows that it isn't overridden, so the component leaves that list.
void Component::FixedUpdate() {
    GetScene().lists[UpdateList::fixedUpdate].Remove(*this);
}
void Component::Update() {
    GetScene().lists[UpdateList::update].Remove(*this);
}
void Component::LateUpdate() {
    GetScene().lists[UpdateList::lateUpdate].Remove(*this);
}

void Component::RefreshRunning() {
    if (object->isActive && !isAwake && !isShutDown) {
        // Set before the hook, so that a nested call from inside `Awake` doesn't wake it twice.
        isAwake = true;
        Awake();
    }
    // Read after `Awake`, which may have switched the component off; `OnEnable` is then skipped.
    const bool shouldRun = isEnabled && object->isActive && !isShutDown;
    if (std::exchange(isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        GetScene().newcomers.emplace_back(this);
        OnEnable();
    } else {
        for (UpdateList& list : GetScene().lists) {
            list.Remove(*this);
        }
        OnDisable();
    }
}

void Component::ShutDown() {
    if (std::exchange(isShutDown, true)) {
        return;
    }
    // With `isShutDown` set this can only switch off, and it no longer wakes a component that
    // never woke.
    RefreshRunning();
    if (isAwake) {
        OnDestroy();
    }
    // Last, so that routines started by the farewell hooks are stopped too.
    StopAllRoutines();
}

}  // namespace rebloom
