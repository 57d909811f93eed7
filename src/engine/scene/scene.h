#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/type_index.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/update_list.h"

namespace rebloom {

/// The live objects with their routines, the clock, chance, and the services that components use.
class Scene {
public:
    explicit Scene(uint64_t seed = 0);
    ~Scene();

    Time time;
    /// The rules' stream of chance.
    Random random;
    /// Chance for what only looks or sounds, which must not change the run.
    Random looks;

    /// The parent of the top-level objects.
    SceneObject& Root() const { return *root; }
    SceneObject& Create(std::string name) { return root->CreateChild(std::move(name)); }

    /// Copies a template, or a live object or component with its branch, and returns the copy of
    /// what was passed. The copy keeps its local placement, and has woken when this returns.
    template <class T>
    T& Instantiate(const T& original, SceneObject* parent = nullptr) {
        return *InstantiateObject(original.Object(), parent, nullptr).template As<T>();
    }
    /// The same at a world position and rotation.
    template <class T>
    T& Instantiate(const T& original, SceneObject* parent, Vec3 position, Quat rotation = Yaw(0)) {
        const Placement placement{position, rotation};
        return *InstantiateObject(original.Object(), parent, &placement).template As<T>();
    }
    template <class T>
    T& Instantiate(Template<T> original, SceneObject* parent = nullptr) {
        return Instantiate(*original, parent);
    }
    template <class T>
    T& Instantiate(Template<T> original, SceneObject* parent, Vec3 position,
                   Quat rotation = Yaw(0)) {
        return Instantiate(*original, parent, position, rotation);
    }

    /// Offers a service under the type `T`. It must outlive the scene's objects.
    template <class T>
    void Provide(T& service) {
        services.at(ServiceIndex::Of<T>()) = &service;
    }
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(services.at(ServiceIndex::Of<T>()));
    }
    /// Asking for a service that nobody provides is fatal.
    template <class T>
    T& Get() const {
        T* service = TryGet<T>();
        if (!service) {
            PanicOverMissingService();
        }
        return *service;
    }

    // The scene's share of a frame, in this order. `Engine` puts the other work between them.

    /// Advances the clock by the real time that passed, and returns the physics steps now due.
    int BeginFrame(float seconds);
    void FixedUpdate();
    void Update();
    void ResumeRoutines();
    void LateUpdate();
    void DestroyPending();

    /// All of the above, for a scene that stands alone.
    void RunFrame(float seconds = Time::step);
    /// Destroys every object now.
    void Clear();
    /// Every object, active or not, without the root.
    int CountObjects() const;

private:
    friend class Component;
    friend class SceneObject;
    using ServiceIndex = TypeIndex<Scene>;

    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    [[noreturn]] static void PanicOverMissingService();
    SceneObject& InstantiateObject(const SceneObject& original, SceneObject* parent,
                                   const Placement*);
    void StartNewcomers();
    void DestroyNow(SceneObject& object);
    RoutineHandle StartRoutine(const Component& owner, Routine routine);
    void StopRoutinesOf(const Component& owner);
    void DropEndedRoutines();

    std::array<void*, 32> services{};
    std::unique_ptr<SceneObject> root;
    std::array<UpdateList, UpdateList::kinds> lists;
    std::vector<Ref<Component>> switching;  // about to hear that their object was switched
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Task>> tasks;
    double timeSinceStep = 0.0;
};

}  // namespace rebloom
