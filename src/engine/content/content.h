#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace rebloom {

/// Loads and owns the templates and assets of the content directories (see docs/content.md). Each
/// is loaded once, together with all that it names. What is wrong goes to `Errors`, and never stops
/// it.
class Content {
public:
    /// A file is taken from the first directory that has it.
    explicit Content(std::vector<std::filesystem::path> directories);
    ~Content();

    /// Puts a file in front of the directories: `AddFile("gate.json", R"({...})")`.
    void AddFile(std::string fileName, std::string text);

    /// Empty, with an error, when it is missing or its root lacks a `T`.
    template <class T = SceneObject>
    Template<T> LoadTemplate(std::string_view name) {
        const auto loaded = Load<Template<T>>(name);
        return loaded.Get() ? loaded : nullptr;
    }

    template <class T = Asset>
    T* LoadAsset(std::string_view name) {
        return Load<T*>(name);
    }

    /// Loads every file of the directories, so that `Errors` is complete.
    void LoadEverything();

    /// One line each, naming the file and the field.
    const std::vector<std::string>& Errors() const { return errors; }
    /// For checks of one's own that add to `Errors`.
    Problems ProblemsIn(std::string file) { return {errors, std::move(file)}; }

    /// Whether the name is that of a template file, and not of an asset.
    bool IsTemplate(std::string_view name);
    std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;
    std::vector<Template<>> LoadedTemplates() const;
    std::vector<Asset*> LoadedAssets() const;

    std::optional<Color> FindColor(std::string_view name) const;
    const std::vector<std::string>& LayerNames() const { return layerNames; }

    // What the codecs and the template loader call while reading.
    Asset* ResolveAsset(const Json& json, Reader& reader, const std::type_info& expected);
    TemplateFile* ResolveTemplate(std::string_view name, Problems& problems);
    /// Loads the template now, for a template that nests it.
    const TemplateFile* ResolveNested(std::string_view name, Problems& problems);
    /// Runs a check once everything that is named so far has been loaded.
    void CheckLater(const Problems& place, std::function<void(Problems&)> check);

private:
    friend class TemplateDraft;

    template <class Reference>
    Reference Load(std::string_view name) {
        Reference reference{};
        Reader reader = ReaderOf(std::string(name));
        Codec<Reference>::Read(reference, Json(name), reader);
        FinishLoading();
        return reference;
    }

    static bool HoldsAssets(const Json& file);
    Reader ReaderOf(std::string file, std::string place = {});
    std::optional<std::string> ReadText(const std::string& fileName, Problems& problems) const;
    const Json* ReadJson(const std::string& fileName, Problems& problems);
    template <class T>
    void ReadTable(const std::string& fileName, T& table);
    void ResolveJsonFile(Reader& reader);

    Asset* LoadFileAsset(const std::string& name, const AssetType& type, Problems& problems);
    Asset* LoadJsonAsset(const std::string& name, const std::type_info& expected, Problems&);
    Asset& ReadAsset(const std::string& name, const AssetType& type, const Json& json, Reader&);
    Asset& CreateAsset(const std::string& name, const AssetType& type);
    void FinishAsset(Asset& asset, Problems& problems);
    void BuildTemplate(TemplateFile& file);
    void FinishLoading();

    std::vector<std::filesystem::path> directories;
    std::map<std::string, std::string> addedFiles;
    std::map<std::string, std::optional<Json>> parsedFiles;  // kept only while loading
    std::vector<std::string> errors;

    std::map<std::string, Color, std::less<>> palette;
    std::vector<std::string> layerNames{"Default"};

    std::vector<std::unique_ptr<Asset>> assets;
    std::map<std::string, Asset*> assetsByName;
    std::map<std::string, TemplateFile, std::less<>> templates;
    std::deque<TemplateFile*> waitingTemplates;
    std::set<const TemplateFile*> templatesBeingBuilt;
    std::vector<std::pair<Problems, std::function<void(Problems&)>>> waitingChecks;
};

}  // namespace rebloom
