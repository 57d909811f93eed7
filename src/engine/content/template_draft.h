#pragma once

#include <map>
#include <memory>

#include "engine/content/content.h"

namespace rebloom {

/// To four decimals: what arithmetic adds beyond them is noise in a file that people read.
Vec3 Tidied(Vec3 value);

/// Writes into `authored` the members in which `after` differs from `before`, and leaves the rest
/// as its author spelled it.
void WriteChanges(Json& authored, const Json& before, const Json& after);

/// A template opened for editing: change the tree under `Root`, outside any scene, and `Write`
/// gives the file with only those changes in it.
class TemplateDraft {
public:
    /// Null when the template doesn't load; the content's `Errors` say why.
    static std::unique_ptr<TemplateDraft> Open(Content& content, std::string_view name);

    SceneObject& Root() const { return *root; }
    /// Adds a copy of a template, to be written as a reference to it.
    SceneObject& Nest(Template<> nested, SceneObject& parent);

    /// Nothing, with an error in the content, for changes that a file can't hold, such as removing
    /// an object that a nested template brings.
    std::optional<Json> Write();

private:
    struct Origin {
        Ref<SceneObject> object;
        Json state;
        const Json* declaration = nullptr;  // none where a nested template brings the object
    };

    TemplateDraft(Content& content, std::string fileName, Json file);

    std::unique_ptr<SceneObject> Read(
        const Json& json, std::unordered_map<const SceneObject*, const Json*>* declarations);
    void Remember(SceneObject& branch);
    const Origin* OriginOf(const SceneObject& object) const;
    bool IsInherited(const SceneObject& object) const;
    Json StateOf(const SceneObject& object) const;
    Json StateOfBranch(const SceneObject& object) const;

    Json Declare(const SceneObject& object) const;
    void WriteObject(Json& entry, const SceneObject& object) const;
    void WriteOverrides(Json& entry, const SceneObject& owner, const SceneObject& parent) const;
    Json DeclareChildren(const SceneObject& parent) const;

    Content& content;
    std::string fileName;
    Json file;
    std::unique_ptr<SceneObject> root;
    std::map<const SceneObject*, Origin> origins;
    std::deque<Json> nestings;
};

}  // namespace rebloom
