/*
 * Turns paths into objects and objects into paths, for references in JSON. `Find` walks a path
 * step by step, trying a plain name before a numbered one, while `PathFrom` builds a relative path
 * out of `..` and numbered names. The numbers come from the order of siblings, so reordering them
 * can change what a stored path means.
 */
#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace rebloom {
namespace {

// Searches depth first: a match below an earlier child wins over a later direct child.
SceneObject* FindChild(const SceneObject& object, std::string_view name, bool atAnyDepth) {
    for (SceneObject* child : object.Children()) {
        if (child->name == name) {
            return child;
        }
        if (SceneObject* deeper = atAnyDepth ? FindChild(*child, name, true) : nullptr) {
            return deeper;
        }
    }
    return nullptr;
}

/// "Lamp#3" is the third child called "Lamp".
std::string UniqueName(const SceneObject& object) {
    const auto earlier = object.Parent()->Children().first(object.SiblingIndex());
    const auto namesakes = std::ranges::count(earlier, object.name, &SceneObject::name);
    return namesakes == 0 ? object.name : fmt::format("{}#{}", object.name, namesakes + 1);
}

SceneObject* FindNumberedChild(const SceneObject& object, std::string_view name) {
    const auto child =
        std::ranges::find_if(object.Children(), [name](const SceneObject* candidate) {
            // The prefix test spares counting namesakes for children that can't match. The first
            // "Lamp" is plain "Lamp", so "Lamp#1" doesn't find it.
            return name.starts_with(candidate->name) && UniqueName(*candidate) == name;
        });
    return child == object.Children().end() ? nullptr : *child;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view path) const {
    auto* at = const_cast<SceneObject*>(this);
    while (at && !path.empty()) {
        // Two or more slashes make the next step search at any depth: "a//b" finds a `b` anywhere
        // below `a`. A single leading slash is merely skipped here; `ReadObjectReference` picks
        // the root for it.
        const size_t slashes = std::min(path.find_first_not_of('/'), path.size());
        path.remove_prefix(slashes);
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(step.size());

        if (step == "..") {
            at = at->parent;
        } else if (!step.empty() && step != ".") {
            SceneObject* child = FindChild(*at, step, slashes > 1);
            at = child ? child : FindNumberedChild(*at, step);
        }
    }
    return at;
}

std::string SceneObject::PathFrom(const SceneObject& origin) const {
    if (this == &origin) {
        return ".";
    }
    if (!IsUnder(origin)) {
        if (!origin.parent) {
            return {};
        }
        // Climbs from the origin until this object is below it: from A/B to A/C, the step up to A
        // gives "../C".
        return origin.parent == this ? ".." : "../" + PathFrom(*origin.parent);
    }
    return parent == &origin ? UniqueName(*this)
                             : parent->PathFrom(origin) + "/" + UniqueName(*this);
}

SceneObject* ReadObjectReference(const Json& json, Reader& reader) {
    const std::string& path = json.AsText();
    if (json.IsNull() || !reader.Expect(!path.empty(), "the path of an object")) {
        return nullptr;
    }
    // Without an origin the reference is reported like one that leads nowhere.
    const SceneObject* origin = path.starts_with('/') ? reader.root : reader.object;
    SceneObject* target = origin ? origin->Find(path) : nullptr;
    if (!target) {
        reader.Report(fmt::format("no object at \"{}\"", path));
    }
    return target;
}

Json WriteObjectReference(const SceneObject* target, const Writer& writer) {
    return target && writer.object ? Json(target->PathFrom(*writer.object)) : Json();
}

}  // namespace rebloom
