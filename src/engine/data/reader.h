#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace rebloom {

class Content;
class SceneObject;

/// Collects what is wrong with some data, each as one line: "file: field: message".
class Problems {
public:
    /// Names a step of the way to the current field for as long as it lives.
    class [[nodiscard]] Step {
    public:
        Step(Problems& problems, std::string_view field);
        Step(Problems& problems, size_t index);
        ~Step();
        Step(const Step&) = delete;

    private:
        Problems& problems;
        size_t oldLength;
    };

    Problems(std::vector<std::string>& lines, std::string file, std::string place = {});

    /// Something is wrong with the current field.
    void Report(std::string_view message);
    /// Something is wrong with one of the current record's fields.
    void Report(std::string_view field, std::string_view message);
    /// Reports unless the condition holds, and returns the condition.
    bool Require(bool condition, std::string_view field, std::string_view message);

    const std::string& File() const { return file; }
    const std::string& Place() const { return place; }

private:
    std::vector<std::string>* lines;
    std::string file;
    std::string place;
};

/// Where a value is being read: what its references are resolved against, and who hears of errors.
class Reader : public Problems {
public:
    using Problems::Problems;

    Content* content = nullptr;     // none for stored records
    SceneObject* object = nullptr;  // inside a template: the object being read
    SceneObject* root = nullptr;    // and the root of the file
    bool skipsUnknownFields = false;

    /// Reports "expected <what>" unless the condition holds, and returns the condition.
    bool Expect(bool condition, std::string_view what);
};

/// Where a value is being written: what its references are relative to.
struct Writer {
    const Content* content = nullptr;
    const SceneObject* object = nullptr;
};

}  // namespace rebloom
