#pragma once

#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace rebloom {

class Component;
class Scene;
struct ComponentType;
struct TemplateFile;

/// Whether a search also enters the descendants that are switched off. The object that it starts
/// from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// What an object keeps when it changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

inline constexpr size_t componentTypeLimit = 1024;

const ComponentType& ComponentTypeOf(const std::type_info& id);

/// `dynamic_cast`, made quick for the searches: it remembers the component types that are not a
/// `T`, which most are, and those that are one, which a component `T` then takes by a static cast.
/// `Base` only lets this compile before `Component` is complete.
template <class T, class Base>
T* ComponentAs(Base& component) {
    static std::bitset<componentTypeLimit> isRuledOut;
    static std::bitset<componentTypeLimit> isMatch;
    const size_t type = component.Type().index;
    if constexpr (std::is_base_of_v<Base, T>) {
        if (isMatch[type]) {
            return static_cast<T*>(&component);
        }
    }
    T* match = isRuledOut[type] ? nullptr : dynamic_cast<T*>(&component);
    isRuledOut[type] = match == nullptr;
    isMatch[type] = match != nullptr;
    return match;
}

/// A node of a scene or of a template. It owns its components and its children.
class SceneObject final : public Transform {
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject() override;

    std::string name;
    /// The template that this object is the root of a copy of, if any.
    const TemplateFile* source = nullptr;

    Scene& GetScene() const;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    bool IsActiveSelf() const { return isActiveSelf; }
    /// In a scene and switched on, with every ancestor.
    bool IsActive() const { return isActive; }
    /// Wakes, enables or disables the components of the whole branch before it returns.
    void SetActive(bool active);

    /// Destroys the branch at the end of the frame; until then it stays as it is. Outside a scene
    /// it goes at once.
    void Destroy();

    /// Top-level objects are children of the scene's root.
    SceneObject* Parent() const { return parent; }
    /// Null makes it a top-level object.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlacement);
    /// Valid until a child comes, goes or changes place.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Null when there is no such child.
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True also for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    SceneObject& CreateChild(std::string childName);
    /// Takes a branch that belongs to no scene, with its local placement, and wakes it if due.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    /// Follows a path of child names such as "Body/Hat". ".." is the parent, and "//" searches
    /// every depth: ".//Hat". Inactive objects are found too.
    SceneObject* Find(std::string_view path) const;
    /// The path by which `origin` finds this object.
    std::string PathFrom(const SceneObject& origin) const;

    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// On an active object the component wakes before this returns, with its default fields.
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf(typeid(T))));
    }

    /// The first component that is a `T`, which may be a base or an interface; or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = ComponentAs<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    /// The object itself where `T` is `SceneObject` or `Transform`, else its first `T`.
    template <class T>
    T* As() const {
        if constexpr (std::is_base_of_v<T, SceneObject>) {
            return const_cast<SceneObject*>(this);
        } else {
            return GetComponent<T>();
        }
    }

    /// Visits this object and then its descendants, in hierarchy order.
    template <class Visit>
    void ForEachObject(Search search, Visit&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (size_t i = 0; i < children.size(); ++i) {
            if (search == Search::IncludeInactive || children[i]->isActiveSelf) {
                children[i]->ForEachObject(search, visit);
            }
        }
    }

    /// Every `T` on this object and under it, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        ForEachObject(search, [&](const SceneObject& object) {
            for (const auto& component : object.components) {
                if (T* match = ComponentAs<T>(*component)) {
                    found.push_back(match);
                }
            }
        });
        return found;
    }

    /// The same as references, for keeping.
    template <class T>
    std::vector<Ref<T>> Collect(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = FindAll<T>(search);
        return {found.begin(), found.end()};
    }

    template <class T>
    T* FindFirst(Search search = Search::ActiveOnly) const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (search == Search::IncludeInactive || children[i]->isActiveSelf) {
                found = children[i]->FindFirst<T>(search);
            }
        }
        return found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* FindInParents() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// A copy of the branch outside any scene: placement, layers, flags and authored fields, with
    /// references inside the branch pointing into the copy.
    std::unique_ptr<SceneObject> Clone() const;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    std::unique_ptr<SceneObject> CloneInto(Copies& copies) const;
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RemoveComponent(const Component& component);
    void WatchMoves() { hasMoveWatchers = true; }
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Layer layer;
    bool isActiveSelf = true;
    bool isActive = false;
};

inline SceneObject& Transform::Object() {
    return static_cast<SceneObject&>(*this);
}
inline const SceneObject& Transform::Object() const {
    return static_cast<const SceneObject&>(*this);
}

/// In JSON a reference is null or a path from the object that holds it; a leading "/" starts from
/// the root of the file.
SceneObject* ReadObjectReference(const Json& json, Reader& reader);
Json WriteObjectReference(const SceneObject* target, const Writer& writer);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        const SceneObject* object = ReadObjectReference(json, reader);
        value = object ? object->As<T>() : nullptr;
        reader.Expect(value || !object, "an object that has the field's kind of component");
    }
    static Json Write(const Ref<T>& value, const Writer& writer) {
        return WriteObjectReference(value ? &value->Object() : nullptr, writer);
    }
    static void Relink(Ref<T>& value, const Copies& copies) {
        if (const auto copy = copies.find(value.Get()); copy != copies.end()) {
            value = static_cast<T*>(copy->second);
        }
    }
};

}  // namespace rebloom
