/*
 * Keeps the tree of objects: links and ownership, activity, and copying. A parent owns its
 * children through raw pointers, and `Attach` and `Detach` hand that ownership over as a
 * `unique_ptr`. Neither of them runs activity hooks, so callers can finish placing a branch and
 * then call `RefreshActivity`. In a scene, `Destroy` only queues the object; outside one, it acts
 * at once.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component.h"

namespace rebloom {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Doesn't unlink itself from its parent, so an attached object must go through `Detach` first, or
// the parent would delete it again. No farewell hooks run here; `Scene::DestroyNow` calls them
// beforehand.
SceneObject::~SceneObject() {
    for (const SceneObject* child : children) {
        delete child;
    }
}

Scene& SceneObject::GetScene() const {
    if (!scene) {
        Panic(fmt::format("\"{}\" belongs to a template, not to a scene", name));
    }
    return *scene;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) {
        RefreshActivity();
    }
}

/// The flags of the whole branch are settled before any hook runs, so that a hook may change
/// anything. Hooks that do so queue their own work above ours.
void SceneObject::RefreshActivity() {
    if (!scene) {
        return;
    }
    std::vector<Ref<Component>>& affected = scene->switching;
    // The scene's list serves as a stack. If we hold entries 0 to 2 and a hook switches another
    // branch, the nested call starts at 3 and shrinks the list back to 3, so our indices still
    // hold.
    const size_t first = affected.size();
    SpreadActivity(affected);
    for (size_t i = first; i < affected.size(); ++i) {
        if (Component* component = affected[i].Get()) {
            component->RefreshRunning();
        }
    }
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = isActiveSelf && (!parent || parent->isActive);
    if (std::exchange(isActive, active) == active) {
        // The activity of the children follows from this flag, so if it stays the same, nothing
        // below changes either.
        return;
    }
    for (const auto& component : components) {
        affected.emplace_back(*component);
    }
    for (SceneObject* child : children) {
        child->SpreadActivity(affected);
    }
}

void SceneObject::Destroy() {
    if (scene) {
        scene->doomedObjects.emplace_back(this);
    } else if (parent) {
        // Dropping the returned pointer deletes this object. Without a parent, it is left to
        // whoever owns it.
        Detach();
    }
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    newParent = newParent ? newParent : &GetScene().Root();
    if (newParent == parent) {
        return;
    }
    // Refuses the root, which has no parent, as well as a cycle and a move between scenes.
    if (!parent || newParent->IsUnder(*this) || newParent->scene != scene) {
        LogError("\"{}\" can't become a child of \"{}\"", name, newParent->name);
        return;
    }
    // Read while the old parent still counts.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newParent->Attach(Detach());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 needs a local scale of 0.5. A parent scaled
        // to zero gives no finite answer, so the local scale then stays.
        const Vec3 kept = scale / newParent->WorldScale();
        SetLocalScale(IsFinite(kept) ? kept : localScale);
    }
    // The new parent may differ in activity. Hooks run only now, with the final placement.
    RefreshActivity();
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) -
                                     parent->children.begin())
                  : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent) {
        std::vector<SceneObject*>& siblings = parent->children;
        std::erase(siblings, this);
        // Counted after the removal: of three siblings two are left, so an index of 9 becomes 2,
        // the end.
        siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    }
}

// An object counts as under itself, which also keeps `SetParent` from making it its own parent.
bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return Adopt(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = Attach(std::move(child));
    adopted.RefreshActivity();
    return adopted;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    SceneObject& attached = *children.emplace_back(child.release());
    attached.parent = this;
    // Within one scene the branch already has the right pointer, and the walk is saved.
    if (attached.scene != scene) {
        attached.ForEachObject(Search::IncludeInactive,
                               [this](SceneObject& object) { object.scene = scene; });
    }
    attached.MarkMoved();
    return attached;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. `scene` and `isActive` keep their values, so a move between two active
    // parents triggers no activity hooks.
    std::erase(std::exchange(parent, nullptr)->children, this);
    return std::unique_ptr<SceneObject>(this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    // Needs `object` and `type` set. On an active object `Awake` and `OnEnable` run before this
    // returns, so they don't see what the caller sets afterwards.
    component.RefreshRunning();
    return component;
}

// Deletes the component without any hook; in a scene, `ShutDown` comes first.
void SceneObject::RemoveComponent(const Component& component) {
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    Copies copies;
    std::unique_ptr<SceneObject> clone = CloneInto(copies);
    // A second pass, because a field may refer to an object or component that is copied later than
    // its own. Only now does `copies` hold every pair.
    clone->ForEachObject(Search::IncludeInactive, [&](const SceneObject& object) {
        for (const auto& component : object.components) {
            component->Type().fields().Relink(dynamic_cast<void*>(component.get()), copies);
        }
    });
    return clone;
}

std::unique_ptr<SceneObject> SceneObject::CloneInto(Copies& copies) const {
    auto clone = std::make_unique<SceneObject>(name);
    copies.emplace(this, clone.get());
    clone->source = source;
    clone->layer = layer;
    clone->isActiveSelf = isActiveSelf;
    clone->localPosition = localPosition;
    clone->localRotation = localRotation;
    clone->localScale = localScale;

    clone->components.reserve(components.size());
    for (const auto& original : components) {
        Component& copy = clone->AddComponent(original->Type());
        copies.emplace(original.get(), &copy);
        // Only the switch is carried over, not the flags of the life so far, so the copy of a live
        // component wakes and starts anew.
        copy.isEnabled = original->isEnabled;
        copy.Type().fields().Assign(dynamic_cast<void*>(&copy),
                                    dynamic_cast<void*>(original.get()));
    }
    clone->children.reserve(children.size());
    for (const SceneObject* child : children) {
        // The clone has no scene yet; the outermost `Attach` later sets it for the whole branch at
        // once.
        clone->Attach(child->CloneInto(copies));
    }
    return clone;
}

}  // namespace rebloom
