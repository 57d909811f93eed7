/*
 * Loads templates and assets from files, owns them, and gathers their problems in one list. Naming
 * a template only queues it, while a nested one is built at once. FinishLoading builds the queue,
 * runs the checks put off until then, and drops the parsed JSON. Readers carry a pointer to this
 * object, so that codecs can ask for further files while one is being read.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/content/template_reader.h"

namespace rebloom {
namespace {

namespace fs = std::filesystem;

const std::string paletteFile = "palette.json";
const std::string layersFile = "layers.json";

}  // namespace

const TemplateFile* ReadTemplateReference(const Json& json, Reader& reader,
                                          bool (*fits)(const SceneObject&)) {
    if (json.IsNull() || !reader.Expect(json.IsText(), "the name of a template")) {
        return nullptr;
    }
    const TemplateFile* file = reader.content->ResolveTemplate(json.AsText(), reader);
    // The template may still be waiting to be built, so its root can only be examined later.
    reader.content->CheckLater(reader, [file, fits](Problems& problems) {
        if (file && file->root && !fits(*file->root)) {
            problems.Report(
                fmt::format("the root of \"{}\" lacks the field's kind of component", file->name));
        }
    });
    return file;
}

Content::Content(std::vector<fs::path> directories) : directories(std::move(directories)) {
    // In this body `directories` is the parameter, already moved from; ReadTable reaches the
    // member through PathOf.
    ReadTable(paletteFile, palette);
    ReadTable(layersFile, layerNames);
    if (layerNames.size() > Layer::limit) {
        ProblemsIn(layersFile).Report(fmt::format("more than {} layers", Layer::limit));
        layerNames.resize(Layer::limit);
    }
}

Content::~Content() = default;

template <class T>
void Content::ReadTable(const std::string& fileName, T& table) {
    Reader reader = ReaderOf(fileName);
    // The tables are optional: without its file a table keeps its initial value, and no error is
    // reported.
    if (const Json* json = PathOf(fileName) ? ReadJson(fileName, reader) : nullptr) {
        Codec<T>::Read(table, *json, reader);
    }
}

void Content::AddFile(std::string fileName, std::string text) {
    addedFiles[std::move(fileName)] = std::move(text);
}

void Content::LoadEverything() {
    // A set, because several directories may hold a file of the same relative name, which is
    // loaded once.
    std::set<std::string> fileNames;
    for (const fs::path& directory : directories) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(directory, error); entry != end(entry);
             entry.increment(error)) {
            fileNames.insert(entry->path().lexically_relative(directory).string());
        }
        // A failed step turns the iterator into the end, so the loop stops and the error is still
        // here to report.
        if (error) {
            ProblemsIn(directory.string()).Report(error.message());
        }
    }
    for (const std::string& fileName : fileNames) {
        Reader reader = ReaderOf(fileName);
        if (FindFileAssetType(fileName)) {
            ResolveAsset(fileName, reader, typeid(Asset));
        } else if (fileName.ends_with(".json") && fileName != paletteFile &&
                   fileName != layersFile) {
            ResolveJsonFile(reader);
        }
    }
    FinishLoading();
}

void Content::ResolveJsonFile(Reader& reader) {
    const Json* json = ReadJson(reader.File(), reader);
    if (!json) {
        return;
    }
    const std::string name = fs::path(reader.File()).replace_extension().string();
    if (!HoldsAssets(*json)) {
        ResolveTemplate(name, reader);
    } else if (const Json* several = json->Find("assets")) {
        for (const auto& [key, value] : json->Members()) {
            reader.Require(key == "type" || key == "assets", key, "unknown field");
        }
        for (const auto& [key, asset] : several->Members()) {
            ResolveAsset(name + "#" + key, reader, typeid(Asset));
        }
    } else {
        ResolveAsset(name, reader, typeid(Asset));
    }
}

bool Content::HoldsAssets(const Json& file) {
    // A file with neither key is a template, so the top level of a template can't use them.
    return file.Find("type") || file.Find("assets");
}

bool Content::IsTemplate(std::string_view name) {
    std::vector<std::string> ignored;
    // A missing file just means no, so that message goes to a list that is thrown away.
    Problems problems(ignored, {});
    const Json* json = ReadJson(fmt::format("{}.json", name), problems);
    return json && !HoldsAssets(*json);
}

std::optional<fs::path> Content::PathOf(std::string_view fileName) const {
    for (const fs::path& directory : directories) {
        if (std::error_code error; fs::is_regular_file(directory / fileName, error)) {
            return directory / fileName;
        }
    }
    return std::nullopt;
}

std::vector<Template<>> Content::LoadedTemplates() const {
    std::vector<Template<>> loaded;
    for (const auto& [name, file] : templates) {
        if (file.root) {
            loaded.emplace_back(&file);
        }
    }
    return loaded;
}

std::vector<Asset*> Content::LoadedAssets() const {
    std::vector<Asset*> loaded;
    for (const auto& asset : assets) {
        loaded.push_back(asset.get());
    }
    return loaded;
}

std::optional<Color> Content::FindColor(std::string_view name) const {
    const auto entry = palette.find(name);
    return entry == palette.end() ? std::nullopt : std::optional(entry->second);
}

TemplateFile* Content::ResolveTemplate(std::string_view name, Problems& problems) {
    if (const auto known = templates.find(name); known != templates.end()) {
        return &known->second;
    }
    const Json* json = ReadJson(fmt::format("{}.json", name), problems);
    if (!json) {
        return nullptr;
    }
    if (HoldsAssets(*json)) {
        problems.Report(fmt::format("\"{}\" is not a template", name));
        return nullptr;
    }
    // The entry exists before it is built, so templates may refer to each other. A map does not
    // move its entries, so pointers to them hold.
    TemplateFile& file = templates[std::string(name)];
    file.name = name;
    return waitingTemplates.emplace_back(&file);
}

const TemplateFile* Content::ResolveNested(std::string_view name, Problems& problems) {
    TemplateFile* file = ResolveTemplate(name, problems);
    // If a nests b and b nests a, then a is still in the set when b asks for it; building it again
    // would never end.
    if (templatesBeingBuilt.contains(file)) {
        problems.Report(fmt::format("\"{}\" contains itself", name));
        return nullptr;
    }
    if (file) {
        BuildTemplate(*file);
    }
    return file;
}

void Content::BuildTemplate(TemplateFile& file) {
    Reader reader = ReaderOf(file.name + ".json");
    // A template built early for nesting is still in the queue, and its root shows that nothing is
    // left to do.
    if (const Json* json = file.root ? nullptr : ReadJson(reader.File(), reader)) {
        templatesBeingBuilt.insert(&file);
        file.root = ReadTemplate(*json, reader);
        file.root->source = &file;
        templatesBeingBuilt.erase(&file);
    }
}

void Content::CheckLater(const Problems& place, std::function<void(Problems&)> check) {
    // The place is stored as a copy, since the reader it came from may be gone when the check
    // runs.
    waitingChecks.emplace_back(place, std::move(check));
}

void Content::FinishLoading() {
    // Building can queue more templates, so this runs until none is left. The checks come after it
    // because they look at finished roots.
    for (; !waitingTemplates.empty(); waitingTemplates.pop_front()) {
        BuildTemplate(*waitingTemplates.front());
    }
    // The list is taken out first, so a check that adds another does not disturb this loop; the
    // new one waits for the next load.
    for (auto& [place, check] : std::exchange(waitingChecks, {})) {
        check(place);
    }
    // Pointers that ReadJson gave out are invalid from here on.
    parsedFiles.clear();
}

Reader Content::ReaderOf(std::string file, std::string place) {
    Reader reader(errors, std::move(file), std::move(place));
    reader.content = this;
    return reader;
}

std::optional<std::string> Content::ReadText(const std::string& fileName,
                                             Problems& problems) const {
    // Added files win over the directories here; PathOf does not know them.
    if (const auto added = addedFiles.find(fileName); added != addedFiles.end()) {
        return added->second;
    }
    const std::optional<fs::path> path = PathOf(fileName);
    std::optional<std::string> text = path ? ReadFile(*path) : std::nullopt;
    if (!text) {
        problems.Report(fmt::format("can't read the file \"{}\"", fileName));
    }
    return text;
}

const Json* Content::ReadJson(const std::string& fileName, Problems& problems) {
    // A file that fails to parse is remembered as empty, so its error appears once per load. One
    // that can't be read is not remembered, so each place that names it gets its own report.
    if (!parsedFiles.contains(fileName)) {
        const std::optional<std::string> text = ReadText(fileName, problems);
        if (!text) {
            return nullptr;
        }
        std::string error;
        if (!(parsedFiles[fileName] = Json::Parse(*text, &error))) {
            ProblemsIn(fileName).Report(error);
        }
    }
    const std::optional<Json>& json = parsedFiles[fileName];
    return json ? &*json : nullptr;
}

}  // namespace rebloom
