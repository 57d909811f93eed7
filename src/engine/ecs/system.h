#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/world.h"

namespace rebloom {

/// One step of the simulation. `Shared` is the object that its group hands to every system.
template <class Shared>
class System {
public:
    virtual ~System() = default;

    /// Once, before the first run of any system of the group.
    virtual void Init(World&, Shared&) {}
    virtual void Run(World& world, Shared& shared) = 0;
};

/// Systems that run one after another, in the order in which they were added.
template <class Shared>
class SystemGroup {
public:
    SystemGroup(World& world, Shared& shared) : world(world), shared(shared) {}

    /// Adds a system that lives elsewhere, and outlives the group's last run.
    void Add(System<Shared>& system) { systems.push_back(&system); }

    template <class T>
    void Add() {
        Add(*owned.emplace_back(std::make_unique<T>()));
    }

    void Init() {
        for (System<Shared>* system : systems) {
            system->Init(world, shared);
        }
    }

    void Run() {
        for (System<Shared>* system : systems) {
            system->Run(world, shared);
        }
    }

    int Count() const { return static_cast<int>(systems.size()); }

private:
    World& world;
    Shared& shared;
    std::vector<System<Shared>*> systems;
    std::vector<std::unique_ptr<System<Shared>>> owned;
};

}  // namespace rebloom
