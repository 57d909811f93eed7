#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/reader.h"

namespace rebloom {

/// Maps the objects and components of a template to their copies.
using Copies = std::unordered_map<const Tracked*, Tracked*>;

/// How values of one C++ type are read, written and copied, with the type erased.
struct ValueType {
    void (*read)(void* value, const Json&, Reader&);
    Json (*write)(const void* value, const Writer&);
    void (*assign)(void* to, const void* from);
    /// Points references into a template at its copy. Null for a type that can hold none.
    void (*relink)(void* value, const Copies&);
};

struct Field {
    std::string_view name;
    size_t offset;
    const ValueType* type;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// The authored fields of a type, in their order. Records are passed by their own address.
struct FieldList {
    std::vector<Field> fields;

    const Field* Find(std::string_view name) const;
    /// Fields that `json` leaves out keep their values. The key `ownKey` is the caller's to read.
    void Read(void* record, const Json& json, Reader& reader, std::string_view ownKey = {}) const;
    Json Write(const void* record, const Writer& writer) const;
    void Assign(void* to, const void* from) const;
    void Relink(void* record, const Copies& copies) const;
};

/// The names that an enumeration's values have in content.
struct EnumNames {
    std::vector<std::string_view> names;
    std::vector<int> values;

    void Read(int& value, const Json& json, Reader& reader) const;
    Json Write(int value) const;
};

/// Splits a macro's argument text at the commas outside parentheses.
std::vector<std::string_view> SplitArguments(std::string_view text);

}  // namespace rebloom
