#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rebloom {

/// A JSON value whose objects keep their keys in order. Reading it as another kind than it is
/// gives zero or empty.
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Decimal, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// On a syntax error, a repeated key or absurd nesting gives nothing, and says why in `error`.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// With no white space.
    std::string Text() const;
    /// Laid out for people: what fits into a line of 100 columns stays on one.
    std::string PrettyText() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Decimal; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const { return IsBool() && integer != 0; }
    int64_t AsInteger() const { return IsInteger() ? integer : 0; }
    double AsNumber() const { return decimal; }
    float AsFloat() const { return static_cast<float>(decimal); }
    const std::string& AsText() const { return text; }
    const std::vector<Json>& Items() const { return items; }
    std::vector<Json>& Items() { return items; }
    const std::vector<Member>& Members() const { return members; }
    std::vector<Member>& Members() { return members; }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member, or null when there is none.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member in its place, or appends it.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    void Append(Json item);

    /// Numbers compare by value, whichever way they were written.
    bool operator==(const Json& other) const;

private:
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double decimal = 0.0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

}  // namespace rebloom
