/*
 * Reads, writes, copies and relinks records through their field lists, without knowing their C++
 * types. Each `Field` finds its member in the record and its `ValueType` supplies the functions
 * for it, so nested types do their own work. Enumeration names and the splitting of macro
 * arguments are here too.
 */
#include "engine/data/value_type.h"

#include <algorithm>

#include "engine/base/text.h"

namespace rebloom {

const Field* FieldList::Find(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? nullptr : &*field;
}

void FieldList::Read(void* record, const Json& json, Reader& reader,
                     std::string_view ownKey) const {
    // Anything but an object is reported once and has no members to loop over. Fields that the
    // JSON doesn't mention aren't touched.
    reader.Expect(json.IsObject(), "an object");
    for (const auto& [key, value] : json.Members()) {
        if (!ownKey.empty() && key == ownKey) {
            continue;
        }
        // Opened before the lookup, so that an unknown field is reported under its own key too.
        const Reader::Step step(reader, key);
        if (const Field* field = Find(key)) {
            field->type->read(field->In(record), value, reader);
        } else if (!reader.skipsUnknownFields) {
            reader.Report("unknown field");
        }
    }
}

Json FieldList::Write(const void* record, const Writer& writer) const {
    Json json = Json::Object();
    for (const Field& field : fields) {
        json.Set(field.name, field.type->write(field.In(record), writer));
    }
    return json;
}

void FieldList::Assign(void* to, const void* from) const {
    for (const Field& field : fields) {
        field.type->assign(field.In(to), field.In(from));
    }
}

void FieldList::Relink(void* record, const Copies& copies) const {
    for (const Field& field : fields) {
        // Null for types whose codec has no `Relink`.
        if (field.type->relink) {
            field.type->relink(field.In(record), copies);
        }
    }
}

void EnumNames::Read(int& value, const Json& json, Reader& reader) const {
    // JSON that isn't text gives an empty string here, which matches no ordinary name and so leads
    // to the report.
    if (const auto name = std::ranges::find(names, json.AsText()); name != names.end()) {
        value = values[name - names.begin()];
        return;
    }
    std::string message = "expected one of";
    for (const std::string_view name : names) {
        message.append(" \"").append(name).append("\"");
    }
    reader.Report(message);
}

Json EnumNames::Write(int value) const {
    const auto known = std::ranges::find(values, value);
    // `names` and `values` run in parallel. A value without a name is written as its number.
    return known == values.end() ? Json(value) : Json(names[known - values.begin()]);
}

std::vector<std::string_view> SplitArguments(std::string_view text) {
    std::vector<std::string_view> arguments;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Commas inside parentheses don't split: `a, Keyed("b", c)` gives two arguments, not
        // three.
        depth += (text[i] == '(') - (text[i] == ')');
        if (text[i] == ',' && depth == 0) {
            arguments.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last argument has no comma after it. Empty text therefore gives one empty argument.
    arguments.push_back(Trim(text.substr(start)));
    return arguments;
}

}  // namespace rebloom
