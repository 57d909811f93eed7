/*
 * Carries out an edit in memory and writes files at the end. Opening an asset records its state,
 * operations then change the loaded objects, and Commit turns the differences into JSON, checks it
 * and writes it. The files map holds each touched file before and after, so changes from the
 * draft, the opened assets and Authored meet in one place.
 */
#include "tools/content/authoring/edit.h"

#include "engine/base/files.h"

namespace rebloom {
namespace {

std::string FileOf(const Asset& asset) {
    return asset.Name().substr(0, asset.Name().find('#')) + ".json";
}

}  // namespace

SceneObject* Edit::OpenTemplate(const std::string& name, const std::string& path) {
    subjectFile = name + ".json";
    draft = TemplateDraft::Open(content, name);
    if (!draft) {
        return nullptr;
    }
    SceneObject* branch = draft->Root().Find(path);
    Require(branch, fmt::format("has no object \"{}\"", path));
    return branch;
}

SceneObject& Edit::Nest(const TemplateFile& nested, SceneObject& parent) {
    return draft->Nest(Template<>(&nested), parent);
}

void Edit::Open(const Asset& asset) {
    if (subjectFile.empty()) {
        subjectFile = FileOf(asset);
    }
    if (!asset.Name().empty()) {
        // Commit compares with this snapshot, so a change made before Open would go unnoticed.
        openAssets.emplace_back(&asset, WriteAsset(asset, {&content}));
    }
}

Json& Edit::Authored(const Asset& asset) {
    Json& file = FileNamed(FileOf(asset)).after;
    const size_t hash = asset.Name().find('#');
    // The name "a#b" means the entry "b" under "assets" in a.json; a name without '#' means the
    // whole file.
    return hash == std::string::npos ? file
                                     : *file.Find("assets")->Find(asset.Name().substr(hash + 1));
}

bool Edit::Require(bool condition, std::string_view reason) {
    if (!condition) {
        content.ProblemsIn(subjectFile).Report(reason);
    }
    return condition;
}

ExitCode Edit::Commit() {
    if (draft && content.Errors().empty()) {
        FileNamed(subjectFile).after = draft->Write().value_or(Json());
    }
    for (const auto& [asset, before] : openAssets) {
        WriteChanges(Authored(*asset), before, WriteAsset(*asset, {&content}));
    }
    // Files that came out the same are dropped, so they are neither checked nor rewritten.
    std::erase_if(files, [](const auto& file) { return file.second.after == file.second.before; });
    // Every file is parsed back before the first is written, so one bad text stops them all.
    for (const auto& [name, file] : files) {
        std::string error;
        if (!Json::Parse(file.after.PrettyText(), &error)) {
            content.ProblemsIn(name).Report("could not be read back: " + error);
        }
    }
    if (ReportErrors(content)) {
        return Fail(exitFailed, "nothing was written");
    }

    for (const auto& [name, file] : files) {
        if (!WriteFileAtomically(content.PathOf(name).value_or(""), file.after.PrettyText())) {
            return Fail(exitFailed, fmt::format("{}: can't be written", name));
        }
        fmt::print("wrote {}\n", name);
    }
    return exitDone;
}

Edit::File& Edit::FileNamed(const std::string& fileName) {
    // Read on first use; later calls return the same entry, so changes to several assets of one
    // file add up.
    if (!files.contains(fileName)) {
        const std::string text = ReadFile(content.PathOf(fileName).value_or("")).value_or("");
        const Json json = Json::Parse(text).value_or(Json());
        files[fileName] = {json, json};
    }
    return files[fileName];
}

}  // namespace rebloom
