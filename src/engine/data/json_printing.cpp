#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/data/json.h"

namespace rebloom {
namespace {

constexpr size_t lineWidth = 100;
constexpr size_t indentWidth = 2;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    return out + '"';
}

/// `gap` follows each comma and colon.
std::string OneLine(const Json& json, const std::string& gap) {
    std::string inner;
    const auto append = [&](const std::string& piece) {
        inner += inner.empty() ? piece : "," + gap + piece;
    };
    switch (json.GetKind()) {
        case Json::Kind::Bool:
            return json.AsBool() ? "true" : "false";
        case Json::Kind::Integer:
            return std::to_string(json.AsInteger());
        case Json::Kind::Decimal:
            return std::isfinite(json.AsNumber()) ? fmt::format("{}", json.AsNumber()) : "null";
        case Json::Kind::Text:
            return Quoted(json.AsText());
        case Json::Kind::Array:
            for (const Json& item : json.Items()) {
                append(OneLine(item, gap));
            }
            return "[" + inner + "]";
        case Json::Kind::Object:
            for (const auto& [key, value] : json.Members()) {
                append(Quoted(key) + ":" + gap + OneLine(value, gap));
            }
            return "{" + inner + "}";
        case Json::Kind::Null:
            break;
    }
    return "null";
}

/// A number, or a short run of them such as a position.
bool IsNumeric(const Json& json) {
    return json.IsNumber() ||
           (json.IsArray() && std::ranges::all_of(json.Items(), &Json::IsNumber));
}

/// One of many short things in a list, such as positions or names.
bool IsCrumb(const Json& json) {
    constexpr size_t longestName = 24;
    return IsNumeric(json) || (json.IsText() && json.AsText().size() <= longestName);
}

/// It is or holds an object.
bool HasObjects(const Json& json) {
    return json.IsObject() || std::ranges::any_of(json.Items(), HasObjects);
}

/// In letters, of UTF-8.
size_t Width(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
}

class PrettyPrinter {
public:
    std::string out;

    /// `trail` is the width of the brackets and the comma that will follow on its last line.
    void Print(const Json& json, size_t trail = 1) {
        const std::string line = OneLine(json, " ");
        if (Fits(line, trail) || (json.Items().empty() && json.Members().empty())) {
            out += line;
        } else if (json.IsArray()) {
            PrintItems(json);
        } else if (IsWrapper(json)) {
            out += '{' + Quoted(json.Members()[0].first) + ": ";
            Print(json.Members()[0].second, trail + 1);
            out += '}';
        } else {
            PrintMembers(json);
        }
    }

private:
    /// An object that only leads to another, or to a list, shares its lines with that one.
    bool IsWrapper(const Json& json) const {
        if (out.empty() || json.Members().size() != 1) {
            return false;
        }
        const auto& [key, value] = json.Members()[0];
        return (value.IsObject() || value.IsArray()) && Fits('{' + Quoted(key) + ": {", 0);
    }

    /// A list's item that is made of plain values, such as a shape, runs on like a sentence.
    bool IsSentence(const Json& json) const {
        const auto isShort = [this](const Json::Member& member) {
            return !HasObjects(member.second) && Fits('{' + Phrase(member) + '}');
        };
        return json.IsObject() && std::ranges::all_of(json.Members(), isShort);
    }

    static std::string Phrase(const Json::Member& member) {
        return Quoted(member.first) + ": " + OneLine(member.second, " ");
    }

    void PrintSentence(const Json& json) {
        out += '{';
        for (const Json::Member& member : json.Members()) {
            if (&member != &json.Members().front()) {
                out += ',';
                if (!Fits(' ' + Phrase(member), &member == &json.Members().back() ? 2 : 1)) {
                    NewLine();
                }
                out += ' ';
            }
            out += Phrase(member);
        }
        out += '}';
    }

    void PrintMembers(const Json& json) {
        Open('{');
        for (const auto& [key, value] : json.Members()) {
            NewLine();
            out += Quoted(key) + ": ";
            Print(value);
            out += ',';
        }
        Close('}');
    }

    /// Crumbs fill their lines; anything else gets a line of its own.
    void PrintItems(const Json& json) {
        const bool fills = std::ranges::all_of(json.Items(), IsCrumb);
        Open('[');
        for (const Json& item : json.Items()) {
            if (fills && out.back() == ',' && Fits(" " + OneLine(item, " "))) {
                out += ' ';
            } else {
                NewLine();
            }
            IsSentence(item) ? PrintSentence(item) : Print(item);
            out += ',';
        }
        Close(']');
    }

    bool Fits(const std::string& text, size_t trail = 1) const {
        const std::string_view line = std::string_view(out).substr(out.rfind('\n') + 1);
        return Width(line) + Width(text) + trail <= lineWidth;
    }

    void Open(char bracket) {
        out += bracket;
        indent += indentWidth;
    }

    void Close(char bracket) {
        out.pop_back();  // the last comma
        indent -= indentWidth;
        NewLine();
        out += bracket;
    }

    void NewLine() { out.append("\n").append(indent, ' '); }

    size_t indent = 0;
};

}  // namespace

std::string Json::Text() const {
    return OneLine(*this, "");
}

std::string Json::PrettyText() const {
    PrettyPrinter printer;
    printer.Print(*this);
    return printer.out + '\n';
}

}  // namespace rebloom
