/*
 * Makes the JSON forms of compound types out of those of their parts. Records go through their
 * table of fields and enumerations through their table of names, while lists, maps and optionals
 * hand their elements on to the element's own codec, so they can be nested. Relink takes the same
 * path, and containers offer it only where their elements can be relinked. ToJsonText and
 * FromJsonText use these codecs for a record on its own, without any content.
 */
#pragma once

#include "engine/data/fields.h"

/// The JSON forms of records, enumerations and containers. Comes with fields.h.
namespace rebloom {

template <HasFields T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        FieldsOf<T>().Read(&value, json, reader);
        // Types without a Prepare skip this at compile time. It runs after the fields have been
        // read, even if some were faulty, so it may meet values that the file didn't set.
        if constexpr (requires { value.Prepare(reader); }) {
            value.Prepare(reader);
        }
    }
    static Json Write(const T& value, const Writer& writer) {
        return FieldsOf<T>().Write(&value, writer);
    }
    static void Relink(T& value, const Copies& copies) { FieldsOf<T>().Relink(&value, copies); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static const EnumNames& Names() {
        // The table is built once, on first use. T{} only serves to pick the right NamesOf
        // overload; its value means nothing.
        static const EnumNames names = NamesOf(T{});
        return names;
    }
    static void Read(T& value, const Json& json, Reader& reader) {
        int number = static_cast<int>(value);
        Names().Read(number, json, reader);
        value = static_cast<T>(number);
    }
    static Json Write(T value, const Writer&) { return Names().Write(static_cast<int>(value)); }
};

/// A list is replaced whole.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        if (!reader.Expect(json.IsArray(), "a list")) {
            return;
        }
        // Without this, resize would keep the old items, and their values would show through
        // wherever the new ones leave a field out. JSON that isn't a list never gets here, so the
        // old list survives it.
        list.clear();
        list.resize(json.Items().size());
        for (size_t i = 0; i < list.size(); ++i) {
            const Reader::Step step(reader, i);
            Codec<T>::Read(list[i], json.Items()[i], reader);
        }
    }
    static Json Write(const std::vector<T>& list, const Writer& writer) {
        Json json = Json::Array();
        for (const T& item : list) {
            json.Append(Codec<T>::Write(item, writer));
        }
        return json;
    }
    static void Relink(std::vector<T>& list, const Copies& copies) requires Relinkable<T> {
        for (T& item : list) {
            Codec<T>::Relink(item, copies);
        }
    }
};

/// An object with free keys; an override changes only the keys that it names.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        reader.Expect(json.IsObject(), "an object");
        for (const auto& [key, item] : json.Members()) {
            const Reader::Step step(reader, key);
            // A key that is there already is read over, and a new one starts from a default item.
            // {"a": 1, "b": 2} overridden with {"b": 5} gives 1 and 5, so an override can't remove
            // a key.
            Codec<T>::Read(map[key], item, reader);
        }
    }
    static Json Write(const Map& map, const Writer& writer) {
        Json json = Json::Object();
        for (const auto& [key, item] : map) {
            json.Set(key, Codec<T>::Write(item, writer));
        }
        return json;
    }
    static void Relink(Map& map, const Copies& copies) requires Relinkable<T> {
        for (auto& [key, item] : map) {
            Codec<T>::Relink(item, copies);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) {
            value.reset();
            return;
        }
        // Only an empty optional starts from T{}. One that holds a record is read over, and keeps
        // the fields that the JSON doesn't name.
        if (!value) {
            value = T{};
        }
        Codec<T>::Read(*value, json, reader);
    }
    static Json Write(const std::optional<T>& value, const Writer& writer) {
        return value ? Codec<T>::Write(*value, writer) : Json();
    }
    static void Relink(std::optional<T>& value, const Copies& copies) requires Relinkable<T> {
        if (value) {
            Codec<T>::Relink(*value, copies);
        }
    }
};

/// A record's text: keys in field order, no white space.
template <class T>
std::string ToJsonText(const T& record) {
    // The writer is empty, so a record can't hold a value whose codec asks the content, such as a
    // Layer.
    return Codec<T>::Write(record, {}).Text();
}

/// Nothing when the text is not that record. Unknown keys are skipped; missing ones keep the values
/// that they have in `record`.
template <class T>
std::optional<T> FromJsonText(std::string_view text, T record = {}) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json) {
        return std::nullopt;
    }
    // Stays in this function: the caller learns that the text was refused, but not why.
    std::vector<std::string> problems;
    Reader reader(problems, "record");
    reader.skipsUnknownFields = true;
    Codec<T>::Read(record, *json, reader);
    // A single fault refuses the whole record, so a half-read one never gets out. `record` is a
    // copy, and the caller's own stays as it was.
    return problems.empty() ? std::optional<T>(std::move(record)) : std::nullopt;
}

}  // namespace rebloom
