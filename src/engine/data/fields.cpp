/*
 * Gives the basic value types their JSON forms and records where a type's fields lie. The readers
 * check kind and range first, and on a mismatch report it and leave the value as it was, so
 * defaults survive bad input. Vectors go component by component through the float codec and share
 * two templates.
 */
#include "engine/data/fields.h"

#include <utility>

#include <fmt/core.h>

namespace rebloom {
namespace {

template <class Vector>
void ReadVector(Vector& value, const Json& json, Reader& reader) {
    if (json.IsNumber()) {
        Codec<float>::Read(value.x, json, reader);
        value = Vector(value.x);
    } else if (std::ssize(json.Items()) == Vector::length()) {
        for (int i = 0; i < Vector::length(); ++i) {
            Codec<float>::Read(value[i], json.Items()[i], reader);
        }
    } else {
        reader.Report(fmt::format("expected a list of {} numbers", Vector::length()));
    }
}

template <class Vector>
Json WriteVector(const Vector& value) {
    // Starts as null; the first `Append` turns it into an array.
    Json json;
    for (int i = 0; i < Vector::length(); ++i) {
        json.Append(value[i] + 0.0f);  // without the sign of a negative zero
    }
    return json;
}

}  // namespace

// The offset found in one instance serves for all instances of the type. Keeping the address of
// `type` is fine because `FieldLister` passes `valueType<T>`, which lives as long as the program.
void FieldLister::Append(std::string_view name, const void* member, const ValueType& type) {
    const auto offset = static_cast<size_t>(static_cast<const char*>(member) - instance);
    list.fields.push_back({name, offset, &type});
}

void Codec<bool>::Read(bool& value, const Json& json, Reader& reader) {
    if (reader.Expect(json.IsBool(), "true or false")) {
        value = json.AsBool();
    }
}

void Codec<int>::Read(int& value, const Json& json, Reader& reader) {
    // The range is checked before the cast, so 3000000000 is reported instead of wrapping around.
    // A decimal such as 2.5 is refused, not rounded.
    if (reader.Expect(json.IsInteger() && std::in_range<int>(json.AsInteger()), "an integer")) {
        value = static_cast<int>(json.AsInteger());
    }
}

void Codec<float>::Read(float& value, const Json& json, Reader& reader) {
    // Tests the value after narrowing: 1e39 is a fine double but infinite as a float.
    if (reader.Expect(json.IsNumber() && std::isfinite(json.AsFloat()), "a number")) {
        value = json.AsFloat();
    }
}

void Codec<double>::Read(double& value, const Json& json, Reader& reader) {
    if (reader.Expect(json.IsNumber(), "a number")) {
        value = json.AsNumber();
    }
}

void Codec<std::string>::Read(std::string& value, const Json& json, Reader& reader) {
    if (reader.Expect(json.IsText(), "a text")) {
        value = json.AsText();
    }
}

void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader& reader) {
    ReadVector(value, json, reader);
}
void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader& reader) {
    ReadVector(value, json, reader);
}
void Codec<Vec4>::Read(Vec4& value, const Json& json, Reader& reader) {
    ReadVector(value, json, reader);
}
// Takes any kind of JSON, null included, so there is nothing to report.
void Codec<Json>::Read(Json& value, const Json& json, Reader&) {
    value = json;
}

Json Codec<bool>::Write(const bool& value, const Writer&) {
    return value;
}
Json Codec<int>::Write(const int& value, const Writer&) {
    return value;
}
Json Codec<float>::Write(const float& value, const Writer&) {
    // Goes through `Json(float)`, so 0.1f is written as 0.1.
    return value;
}
Json Codec<double>::Write(const double& value, const Writer&) {
    return value;
}
Json Codec<std::string>::Write(const std::string& value, const Writer&) {
    return value;
}
Json Codec<Vec2>::Write(const Vec2& value, const Writer&) {
    return WriteVector(value);
}
Json Codec<Vec3>::Write(const Vec3& value, const Writer&) {
    return WriteVector(value);
}
Json Codec<Vec4>::Write(const Vec4& value, const Writer&) {
    return WriteVector(value);
}
Json Codec<Json>::Write(const Json& value, const Writer&) {
    return value;
}

}  // namespace rebloom
