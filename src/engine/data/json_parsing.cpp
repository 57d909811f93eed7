/*
 * Parses JSON text into a `Json` tree. The nlohmann parser calls `TreeBuilder` for each value, key
 * and bracket, and an event that returns false ends the parse. Containers not yet closed wait on a
 * stack; each is put into its parent only when it closes, and the outermost becomes `root`. On
 * failure the partial tree is dropped and `error` holds the reason.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace rebloom {
namespace {

/// Builds a `Json` from the parser's events; the lower-case names are the parser's.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view text) : text(text) {}

    Json root;
    std::string error;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    // The parser sends non-negative integers here. Those above the int64_t range, from
    // 9223372036854775808 up, become decimals and may lose digits.
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value))
                                             : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_array(size_t) { return Open(Json::Array()); }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& name) {
        if (open.back().Find(name)) {
            return Fail("the key \"" + name + "\" is repeated");
        }
        // Adds the member with a null value, which `Add` overwrites once the value is complete.
        // Only the last member is ever waiting.
        open.back().Members().emplace_back(std::move(name), Json());
        return true;
    }

    /// Every failure names where it lies: the parser places only its syntax errors itself.
    bool parse_error(size_t position, const std::string&, const std::exception& exception) {
        std::string message(exception.what());
        // Cuts off the library's bracketed prefix, up to and including "] ".
        message.erase(0, message.find("] ") + 2);
        if (!message.starts_with("parse error")) {
            const std::string_view before = text.substr(0, std::min(position, text.size()));
            const size_t line = std::ranges::count(before, '\n') + 1;
            const size_t column = before.size() - (before.rfind('\n') + 1);
            message = fmt::format("parse error at line {}, column {}: {}", line, column, message);
        }
        return Fail(std::move(message));
    }

private:
    static constexpr size_t deepest = 128;  // trees are walked by recursion

    bool Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Append(std::move(value));
        } else {
            open.back().Members().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        open.push_back(std::move(container));
        // The container is already on the stack, so 128 levels pass and the 129th fails.
        return open.size() <= deepest || Fail("nested too deeply");
    }

    bool Close() {
        Json container = std::move(open.back());
        // Has to come before `Add`, which puts the value into whatever is last on the stack: the
        // parent, or `root` when none is left.
        open.pop_back();
        return Add(std::move(container));
    }

    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // Not a copy: the text must outlive the builder.
    std::string_view text;
    std::vector<Json> open;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    TreeBuilder builder(text);
    if (nlohmann::json::sax_parse(text, &builder)) {
        return std::move(builder.root);
    }
    if (error) {
        *error = std::move(builder.error);
    }
    return std::nullopt;
}

}  // namespace rebloom
