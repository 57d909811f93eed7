#pragma once

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/data/json.h"
#include "tests/support/temporary_directory.h"

namespace rebloom {

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Text();
}

inline Json Parsed(std::string_view text) {
    std::string error;
    const std::optional<Json> json = Json::Parse(text, &error);
    EXPECT_EQ(error, "") << text;
    return json.value_or(Json());
}

/// A copy of the content, with a small campaign of its own, for the real rebloom-content to work
/// on.
class Workbench {
public:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    Workbench() {
        namespace fs = std::filesystem;
        fs::copy(ProgramDirectory() / "content/", Path(""), fs::copy_options::recursive);
        fs::remove_all(Path("cities"));
        for (const auto& entry : fs::directory_iterator(ProgramDirectory() / "content/levels")) {
            if (entry.is_regular_file()) {
                fs::remove(Path("levels") / entry.path().filename());
            }
        }
        fs::copy(ProgramDirectory() / "fixtures/../tools/campaign/", Path(""),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Write("data/settings.csv", Read("data/pinned_settings.csv") + Read("data/settings.csv"));
    }

    std::filesystem::path Path(std::string_view file) const {
        return directory.Path() / "content" / file;
    }
    std::string Read(std::string_view file) const { return directory.Read(Path(file)); }
    Json ReadJson(std::string_view file) const { return Parsed(Read(file)); }
    void Write(std::string_view file, std::string_view text) const {
        directory.Write(Path(file), text);
    }

    /// Lays `changes` over a JSON file, key by key. In a list the key is an index.
    void Patch(std::string_view file, std::string_view changes) const {
        Json json = ReadJson(file);
        Merge(json, Parsed(changes));
        Write(file, json.PrettyText());
    }

    /// The arguments go through the shell, in the copy's directory.
    Outcome Run(std::string_view arguments) const {
        const std::string command =
            fmt::format("cd '{}' && '{}' --content . {} > ../output 2>&1", Path("").string(),
                        (ProgramDirectory() / "rebloom-content").string(), arguments);
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, directory.Read("output")};
    }

    /// Runs a verb that must succeed, and returns what it printed.
    std::string Do(std::string_view arguments) const {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << arguments << "\n" << outcome.output;
        return outcome.output;
    }

private:
    static void Merge(Json& json, const Json& changes) {
        if (!changes.IsObject() || !(json.IsObject() || json.IsArray())) {
            json = changes;
            return;
        }
        for (const auto& [key, change] : changes.Members()) {
            Merge(json.IsArray() ? json.Items().at(std::stoul(key)) : json.Set(key, json[key]),
                  change);
        }
    }

    TemporaryDirectory directory;
};

}  // namespace rebloom
