/*
 * Gives a test a directory of its own, made on construction and deleted on destruction. Names
 * passed to `Write` and `Read` are relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace rebloom {

/// A fresh directory that is removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "rebloom-XXXXXX";
        // `mkdtemp` replaces the X's in place, so it needs a writable string, which then holds the
        // real path.
        if (!mkdtemp(name.data())) {
            Panic("no temporary directory can be made");
        }
        path = name;
    }

    ~TemporaryDirectory() {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }

    // A copy would remove the directory while the other object still uses it.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void Write(const std::filesystem::path& name, std::string_view text) const {
        std::filesystem::create_directories((path / name).parent_path());
        // The temporary stream closes at the end of the statement, so a `Read` straight after sees
        // the text.
        std::ofstream(path / name, std::ios::binary) << text;
    }

    /// A missing file reads as empty.
    std::string Read(const std::filesystem::path& name) const {
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};

}  // namespace rebloom
