/*
 * Rewrites the JSON files under a directory in the one layout that PrettyText gives, or with
 * --check only names those that differ. Run first gathers the paths and then passes them one by
 * one to FormatFile, which reads, parses, compares and writes. A bad file doesn't stop the rest;
 * the exit code tells of the worst result.
 */
#include <set>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/data/json.h"
#include "tools/content/verb.h"

namespace rebloom {
namespace {

namespace fs = std::filesystem;

class Format : public Verb {
    Usage Describe() override {
        return {"format",
                "Lays JSON files out as every other verb writes them",
                {{"[dir]", &directory, "The content directory"},
                 {"--check", &onlyChecks, "Only list the files that would change"}}};
    }

    ExitCode Run(const fs::path& contentDirectory) override {
        const fs::path root = directory.empty() ? contentDirectory : fs::path(directory);
        std::error_code error;
        // A set gives a sorted order, so the messages don't depend on how the file system lists
        // its entries. Gathering ends before any file is written, so the walk never meets its own
        // changes.
        std::set<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.path().extension() == ".json") {
                files.insert(entry.path());
            }
        }
        if (error) {
            return Fail(exitBadInput, fmt::format("{}: {}", root.string(), error.message()));
        }
        ExitCode worst = exitDone;
        for (const fs::path& file : files) {
            // Relies on the exit codes growing with severity, and on exitDone being the least.
            worst = std::max(worst, FormatFile(file, file.lexically_relative(root)));
        }
        return worst;
    }

    ExitCode FormatFile(const fs::path& file, const std::string& name) const {
        // This text stands when the file can't be read, as Parse then never runs to replace it.
        std::string error = "can't be read";
        const std::optional<std::string> text = ReadFile(file);
        const std::optional<Json> json = text ? Json::Parse(*text, &error) : std::nullopt;
        if (!json) {
            return Fail(exitBadInput, fmt::format("{}: {}", name, error));
        }
        const std::string laidOut = json->PrettyText();
        // A file that is already laid out is left untouched. Reading text here is valid, since
        // json exists only if text does.
        if (laidOut == *text) {
            return exitDone;
        }
        // Counts as a failure, so that a script can tell from the exit code.
        if (onlyChecks) {
            return Fail(exitFailed, fmt::format("{}: is not formatted", name));
        }
        if (!WriteFileAtomically(file, laidOut)) {
            return Fail(exitFailed, fmt::format("{}: can't be written", name));
        }
        fmt::print("wrote {}\n", name);
        return exitDone;
    }

    std::string directory;
    bool onlyChecks = false;
};

REGISTER_VERB(Format);

}  // namespace
}  // namespace rebloom
