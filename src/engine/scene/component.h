#pragma once

#include <array>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

/// Lets content and `AddComponent` make components of this type, named as written. Stands in the
/// type's source file, which must include the headers of the types that its fields refer to.
#define REGISTER_COMPONENT(Type) REBLOOM_REGISTER(::rebloom::RegisterComponent<Type>(#Type))

namespace rebloom {

struct ComponentType {
    std::string_view name;
    const std::type_info* id;
    std::unique_ptr<Component> (*create)();
    const FieldList& (*fields)();
    size_t index = 0;  // in the order of registration
};

/// A behaviour or a property of a scene object. Its constructor only sets defaults: components also
/// live in templates, where no hook but `Check` is ever called. Objects and components may be
/// created, switched and destroyed from inside any hook.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }
    const ComponentType& Type() const { return *type; }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    Scene& GetScene() const { return object->GetScene(); }
    Time& GetTime() const { return GetScene().time; }
    /// Chance for the rules. What only looks or sounds draws from `GetScene().looks`.
    Random& GetRandom() const { return GetScene().random; }

    /// Its own switch, "enabled" in JSON.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsRunning() const { return isRunning; }

    /// Removes this one component at the end of the frame; outside a scene, at once.
    void DestroyComponent();

    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The authored field of that name, if it is a `T`; else null.
    template <class T>
    T* FindField(std::string_view name) {
        const Field* field = type->fields().Find(name);
        const bool fits = field && field->type == &valueType<T>;
        return fits ? static_cast<T*>(field->In(dynamic_cast<void*>(this))) : nullptr;
    }

    /// Reports bad fields once the content is loaded. It is asked in every template that sets any
    /// of them, so also in a base template that leaves a reference for its variants to fill.
    virtual void Check(Problems&) const {}

protected:
    /// Asks for `OnMoved`.
    void WatchMoves();

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class UpdateList;

    /// Once, when its object is first active in a scene, even if it is not enabled. A copied branch
    /// is whole, placed and linked by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update of any kind.
    virtual void Start() {}
    // A component that overrides none of these three costs nothing per frame.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only if it woke. The rest of its branch still exists.
    virtual void OnDestroy() {}
    /// The world placement that was last read is out of date; not called again until it is read
    /// anew. Only take a note here: the move is still being spread through the branch.
    virtual void OnMoved() {}

    void RefreshRunning();
    void ShutDown();

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    std::array<int, UpdateList::kinds> listIndices{-1, -1, -1};
    bool isEnabled = true;
    bool isRunning = false;
    bool isAwake = false;
    bool isStarted = false;
    bool isShutDown = false;
};

void RegisterComponentType(ComponentType type);
const ComponentType* FindComponentType(std::string_view name);

template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponentType({name, &typeid(T),
                           []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                           FieldsOf<T>});
}

}  // namespace rebloom
