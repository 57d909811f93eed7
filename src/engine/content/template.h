#pragma once

#include <memory>
#include <string>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

namespace rebloom {

/// A loaded template: a tree of objects outside any scene, which never wakes.
struct TemplateFile {
    std::string name;                   // "worksites/trees/oak"
    std::unique_ptr<SceneObject> root;  // none while it waits to be loaded, or when it is broken
};

/// Names a template by the component on its root, or by the root itself. In JSON it is the
/// template's name or null. What it points at is for reading; `Scene::Instantiate` copies it.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(const TemplateFile* file) : file(file) {}

    T* Get() const { return file && file->root ? file->root->template As<T>() : nullptr; }
    explicit operator bool() const { return file != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Ref<T>(Get()).operator->(); }
    bool operator==(const Template&) const = default;

    const TemplateFile* File() const { return file; }

private:
    const TemplateFile* file = nullptr;
};

/// The template is loaded later, so that templates may name each other; `fits` then tests its root.
const TemplateFile* ReadTemplateReference(const Json& json, Reader& reader,
                                          bool (*fits)(const SceneObject&));

template <class T>
struct Codec<Template<T>> {
    static void Read(Template<T>& value, const Json& json, Reader& reader) {
        const auto fits = [](const SceneObject& root) { return root.As<T>() != nullptr; };
        value = Template<T>(ReadTemplateReference(json, reader, fits));
    }
    static Json Write(const Template<T>& value, const Writer&) {
        return value ? Json(value.File()->name) : Json();
    }
};

}  // namespace rebloom
