/*
 * Builds a tree of objects from the JSON of a template. Each entry starts as a clone of the nested
 * template that it names, or as an empty object, and its keys are then applied to that object, to
 * new children and to the descendants named in its overrides. The fields of components are set
 * aside on the way and read once the whole tree stands. Faults are reported with their place, and
 * building goes on with what remains.
 */
#include "engine/content/template_reader.h"

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace rebloom {
namespace {

/// Builds every object and component first and reads their fields after, so that a reference may
/// point forward.
class TemplateReader {
public:
    TemplateReader(Reader& reader, Declarations* declarations)
        : reader(reader), declarations(declarations) {}

    std::unique_ptr<SceneObject> Read(const Json& json) {
        std::unique_ptr<SceneObject> root = Create(json);
        // "worksites/trees/oak.json" names its root "oak". A root cloned from a nested template
        // has that one's name already, and a "name" in the file, applied below, beats both.
        if (root->name.empty()) {
            root->name = std::filesystem::path(reader.File()).stem();
        }
        // Has to be set before Change, which stores copies of the reader for the fields that are
        // read later.
        reader.root = root.get();
        Change(*root, json, {"template"});
        for (const UnreadFields& fields : unread) {
            ReadFields(fields);
        }
        return root;
    }

private:
    struct UnreadFields {
        // May be gone by the time its fields are read, if a later entry removes the component.
        Ref<Component> component;
        const Json* json;
        // A copy, which keeps the place in the file where the fields were met while the shared
        // reader moves on.
        Reader reader;
    };

    std::unique_ptr<SceneObject> Create(const Json& json) {
        if (const Json* name = json.Find("template")) {
            const Reader::Step step(reader, "template");
            const TemplateFile* base = reader.content->ResolveNested(name->AsText(), reader);
            if (base && base->root) {
                return base->root->Clone();
            }
        }
        // Also stands in for a nested template that is missing or broken, so that the rest of the
        // entry is still read and its faults are found.
        return std::make_unique<SceneObject>();
    }

    // `value` is the starting point and also what remains when the codec leaves it alone, as with
    // an unknown layer name.
    template <class T>
    T ReadValue(const Json& json, T value) {
        Codec<T>::Read(value, json, reader);
        return value;
    }

    // `handledKeys` are those that the caller deals with. Overrides pass none, so "template" or
    // "copies" in an override is reported as unknown.
    void Change(SceneObject& object, const Json& json,
                std::vector<std::string_view> handledKeys = {}) {
        reader.Expect(json.IsObject(), "an object");
        for (const auto& [key, value] : json.Members()) {
            if (std::ranges::count(handledKeys, key) == 0) {
                const Reader::Step step(reader, key);
                Change(object, key, value);
            }
        }
    }

    void Change(SceneObject& object, const std::string& key, const Json& value) {
        if (key == "name") {
            object.name = ReadValue(value, object.name);
        } else if (key == "active") {
            object.SetActive(ReadValue(value, true));
        } else if (key == "layer") {
            object.SetLayer(ReadValue(value, Layer{}));
        } else if (key == "position") {
            object.SetLocalPosition(ReadValue(value, Vec3(0.0f)));
        } else if (key == "rotation") {
            object.SetLocalEulerAngles(ReadValue(value, Vec3(0.0f)));
        } else if (key == "scale") {
            object.SetLocalScale(ReadValue(value, Vec3(1.0f)));
        } else if (key == "components") {
            ChangeComponents(object, value);
        } else if (key == "children") {
            AddChildren(object, value);
        } else if (key == "overrides") {
            ChangeDescendants(object, value);
        } else {
            reader.Report("unknown field");
        }
    }

    void ChangeComponents(SceneObject& object, const Json& json) {
        reader.Expect(json.IsObject(), "an object");
        std::vector<Ref<Component>> removed;  // last, so that the numbers of the others hold
        for (const auto& [key, fields] : json.Members()) {
            const Reader::Step step(reader, key);
            Component* component = FindOrAdd(object, key);
            if (component && fields.IsNull()) {
                removed.push_back(component);
            } else if (component) {
                // `fields` is kept by address, so the JSON must stay in place until Read has
                // finished.
                unread.push_back({component, &fields, reader});
            }
        }
        for (const Ref<Component>& component : removed) {
            if (component) {  // "Box" and "Box#1" name the same one
                component->DestroyComponent();
            }
        }
    }

    /// `key` is "BoxCollider", or "BoxCollider#2" for the second one.
    Component* FindOrAdd(SceneObject& object, std::string_view key) {
        const std::vector<std::string_view> words = Split(key, '#');
        const ComponentType* type = FindComponentType(words[0]);
        if (!type) {
            reader.Report("unknown component");
            return nullptr;
        }
        // Counts down over the components of this type. With two Boxes, "Box#2" reaches 0 at the
        // second and returns it, "Box#3" is left with 1 and adds a third, and "Box#4" is left with
        // 2 and is reported. A number that can't be parsed counts as 0, which never matches and is
        // reported too.
        int left = words.size() > 1 ? ParseInt(words[1]).value_or(0) : 1;
        for (const auto& component : object.Components()) {
            if (&component->Type() == type && --left == 0) {
                return component.get();
            }
        }
        return reader.Expect(left == 1, "components to be numbered in order")
                   ? &object.AddComponent(*type)
                   : nullptr;
    }

    void AddChildren(SceneObject& parent, const Json& json) {
        reader.Expect(json.IsArray(), "a list");
        for (size_t i = 0; i < json.Items().size(); ++i) {
            const Json& child = json.Items()[i];
            const std::string& name = child["name"].AsText();
            // Messages name a child by its name if it has one, or else by its position in the
            // list.
            const auto step = name.empty() ? Reader::Step(reader, i) : Reader::Step(reader, name);
            if (const Json* copies = child.Find("copies")) {
                AddCopies(parent, child, *copies);
            } else {
                AddChild(parent, child);
            }
        }
    }

    // Only the child itself is noted in `declarations`, not the objects that a nested template
    // brings along with it. Copies made from one entry all point to that same entry.
    SceneObject& AddChild(SceneObject& parent, const Json& json) {
        SceneObject& child = parent.Adopt(Create(json));
        if (declarations) {
            (*declarations)[&child] = &json;
        }
        Change(child, json, {"template", "copies"});
        return child;
    }

    void AddCopies(SceneObject& parent, const Json& json, const Json& copies) {
        for (const auto& place : ReadValue(copies, std::vector<std::vector<float>>())) {
            // A place of the wrong length ends the work on this entry, but the copies made before
            // it stay.
            if (!reader.Require(place.size() >= 3 && place.size() <= 5, "copies",
                                "expected [x, y, z, yaw, scale]")) {
                return;
            }
            // Each copy reads the whole entry again, and its place goes on top. [2, 0, 5, 90, 2]
            // replaces the position, adds a yaw of 90 to the entry's rotation and doubles its
            // scale, so 1.5 becomes 3.
            SceneObject& child = AddChild(parent, json);
            child.SetLocalPosition({place[0], place[1], place[2]});
            if (place.size() > 3) {
                // The yaw is on the left, so it turns the object after the entry's own rotation.
                child.SetLocalRotation(Yaw(place[3]) * child.LocalRotation());
            }
            if (place.size() > 4) {
                child.SetLocalScale(child.LocalScale() * place[4]);
            }
        }
    }

    void ChangeDescendants(const SceneObject& object, const Json& json) {
        reader.Expect(json.IsObject(), "an object");
        for (const auto& [path, changes] : json.Members()) {
            const Reader::Step step(reader, path);
            if (SceneObject* descendant = object.Find(path)) {
                Change(*descendant, changes);
            } else {
                reader.Report("no such object");
            }
        }
    }

    static void ReadFields(UnreadFields fields) {
        auto& [component, json, place] = fields;
        if (!component) {
            return;
        }
        place.object = &component->Object();
        // "enabled" is named here because it is no field of the type; it is applied separately
        // below.
        component->Type().fields().Read(dynamic_cast<void*>(component.Get()), *json, place,
                                        "enabled");
        if (const Json* enabled = json->Find("enabled")) {
            place.Require(enabled->IsBool(), "enabled", "expected true or false");
            component->SetEnabled(enabled->AsBool());
        }
        // Templates that fields refer to are loaded later, so a check made now could find their
        // roots missing.
        place.content->CheckLater(
            place, [checked = component](Problems& problems) { checked->Check(problems); });
    }

    Reader& reader;
    Declarations* declarations;
    std::vector<UnreadFields> unread;
};

}  // namespace

// `declarations` receives pointers into `json`, which must outlive them and stay unchanged.
std::unique_ptr<SceneObject> ReadTemplate(const Json& json, Reader& reader,
                                          Declarations* declarations) {
    return TemplateReader(reader, declarations).Read(json);
}

}  // namespace rebloom
