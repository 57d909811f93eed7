#pragma once

#include "game/core/ecs/ecs_controller.h"

namespace rebloom {

/// Appends systems to a group, whether they live in the scene or only in code.
class SystemList {
public:
    SystemList(EcsController& controller, SystemGroup<Game>& group)
        : controller(controller), group(group) {}

    template <class T>
    void Add() {
        if constexpr (std::derived_from<T, SceneSystem>) {
            group.Add(controller.Get<T>());
        } else {
            group.Add<T>();
        }
    }

private:
    EcsController& controller;
    SystemGroup<Game>& group;
};

void AddUpdateSystems(SystemList list);
/// These run after every component's update and every routine of the frame.
void AddLateSystems(SystemList list);

}  // namespace rebloom
