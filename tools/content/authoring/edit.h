#pragma once

#include "engine/content/template_draft.h"
#include "engine/scene/component.h"
#include "tools/content/verb.h"

/// Makes a verb of `void operation(T&, Edit&)`. Where `T` is a component, the verb applies it to
/// each one in a template; where it is `SceneObject`, to one object; where it is an asset, to that.
#define REGISTER_OPERATION_VERB(name, operation, help) \
    REBLOOM_REGISTER(::rebloom::Verbs().push_back(::rebloom::MakeVerb(name, operation, help)))

namespace rebloom {

/// One run of an operation. Files change only in `Commit`, and only if nothing was reported.
class Edit {
public:
    explicit Edit(const std::filesystem::path& contentDirectory) : content({contentDirectory}) {}

    /// Null, with an error, when the template doesn't load or has no object at `path`.
    SceneObject* OpenTemplate(const std::string& name, const std::string& path);
    /// Adds a reference to another template to the open one.
    SceneObject& Nest(const TemplateFile& nested, SceneObject& parent);
    /// Due before an asset is changed. One that is written in place is saved with its holder.
    void Open(const Asset& asset);
    /// The asset as its file spells it, for changes that the order of keys matters to.
    Json& Authored(const Asset& asset);

    /// Fails the run unless the condition holds, and returns the condition.
    bool Require(bool condition, std::string_view reason);
    ExitCode Commit();

    Content content;

private:
    struct File {
        Json before;
        Json after;
    };

    File& FileNamed(const std::string& fileName);

    std::string subjectFile;
    std::unique_ptr<TemplateDraft> draft;
    std::vector<std::pair<const Asset*, Json>> openAssets;  // each with its state before
    std::map<std::string, File> files;
};

/// A verb that works on the `T`s of the template or the asset that its first argument names.
template <class T>
class EditVerb : public Verb {
protected:
    Usage Editing(std::string name, std::string help, std::vector<Argument> arguments = {}) {
        if constexpr (std::derived_from<T, Asset>) {
            arguments.insert(arguments.begin(), {"asset", &subject, "Its name in content"});
        } else {
            arguments.insert(arguments.begin(), {"template", &subject, "Its name in content"});
            arguments.push_back({"--on", &path, "The path of the branch to work on"});
        }
        return {std::move(name), std::move(help), std::move(arguments)};
    }

private:
    virtual void Apply(T& target, Edit& edit) = 0;

    ExitCode Run(const std::filesystem::path& contentDirectory) final {
        Edit edit(contentDirectory);
        const std::vector<Ref<T>> targets = FindTargets(edit);
        if (ReportErrors(edit.content)) {
            return exitBadInput;
        }
        for (const Ref<T>& target : targets) {
            if (target) {
                Apply(*target, edit);
            }
        }
        return edit.Commit();
    }

    std::vector<Ref<T>> FindTargets(Edit& edit) const {
        if constexpr (std::derived_from<T, Asset>) {
            T* asset = edit.content.LoadAsset<T>(subject);
            if (asset) {
                edit.Open(*asset);
            }
            return {asset};
        } else if constexpr (std::same_as<T, SceneObject>) {
            return {edit.OpenTemplate(subject, path)};
        } else {
            const SceneObject* branch = edit.OpenTemplate(subject, path);
            if (!branch) {
                return {};
            }
            std::vector<Ref<T>> found = branch->Collect<T>(Search::IncludeInactive);
            edit.Require(!found.empty(), fmt::format("has no {}", ComponentTypeOf(typeid(T)).name));
            return found;
        }
    }

    std::string subject;
    std::string path = ".";
};

template <class T>
std::unique_ptr<Verb> MakeVerb(const char* name, void (*operation)(T&, Edit&), const char* help) {
    struct OperationVerb : EditVerb<T> {
        Verb::Usage Describe() override { return this->Editing(name, help); }
        void Apply(T& target, Edit& edit) override { operation(target, edit); }

        const char* name;
        const char* help;
        void (*operation)(T&, Edit&);
    };
    auto verb = std::make_unique<OperationVerb>();
    verb->name = name;
    verb->help = help;
    verb->operation = operation;
    return verb;
}

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* present = object.GetComponent<T>();
    return present ? *present : object.AddComponent<T>();
}

/// A copy of the list, which stays valid while children come and go.
inline std::vector<SceneObject*> ChildrenOf(const SceneObject& object) {
    return {object.Children().begin(), object.Children().end()};
}

}  // namespace rebloom
