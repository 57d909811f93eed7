/*
 * Builds, searches, changes and compares JSON values. A value's kind says which of its stores
 * counts, while the others normally stay zero or empty, which is what lets the accessors answer
 * for a wrong kind. Objects are plain vectors of members, so order is kept and each lookup is a
 * linear search.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>

namespace rebloom {
namespace {

/// The double that prints as the float does: 0.1f is 0.1, not 0.10000000149.
double Widen(float value) {
    char digits[32];
    double wide = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
// A bool shares the integer store; the kind tells true from 1.
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
// Fills both stores, since `AsNumber` and `AsFloat` read `decimal` whatever the kind of number.
Json::Json(int64_t value)
    : kind(Kind::Integer), integer(value), decimal(static_cast<double>(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind(Kind::Decimal), decimal(value) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would turn into a bool, which C++ prefers to a conversion
// through a class.
Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.kind = Kind::Array;
    json.items = std::move(items);
    return json;
}

Json Json::Object(std::vector<Member> members) {
    Json json;
    json.kind = Kind::Object;
    json.members = std::move(members);
    return json;
}

const Json* Json::Find(std::string_view key) const {
    const auto member = std::ranges::find(members, key, &Member::first);
    return member == members.end() ? nullptr : &member->second;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for every absent member, so lookups can be chained: `json["a"]["b"]`
    // is null even when there is no "a".
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
    kind = Kind::Object;
    if (Json* member = Find(key)) {
        return *member = std::move(value);
    }
    // The reference points into `members`, so adding another member may invalidate it.
    return members.emplace_back(key, std::move(value)).second;
}

void Json::Erase(std::string_view key) {
    std::erase_if(members, [key](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) {
    kind = Kind::Array;
    items.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Only for an integer against a decimal: 1 equals 1.0. Two integers are compared below by
    // `integer` too, as large neighbours can share one double. Members are compared in order, so
    // the same keys in another order are unequal.
    if (IsNumber() && other.IsNumber() && kind != other.kind) {
        return decimal == other.decimal;
    }
    return kind == other.kind && integer == other.integer && decimal == other.decimal &&
           text == other.text && items == other.items && members == other.members;
}

}  // namespace rebloom
