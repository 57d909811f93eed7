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

class PrettyPrinter {
public:
    std::string out;

    void Print(const Json& json) {
        const std::string line = OneLine(json, " ");
        if (Fits(line) || (json.Items().empty() && json.Members().empty())) {
            out += line;
        } else if (json.IsObject()) {
            PrintMembers(json);
        } else {
            PrintItems(json);
        }
    }

private:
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

    /// Numbers and positions fill their lines; anything else gets a line of its own.
    void PrintItems(const Json& json) {
        const bool fills = std::ranges::all_of(json.Items(), IsNumeric);
        Open('[');
        for (const Json& item : json.Items()) {
            if (fills && out.back() == ',' && Fits(" " + OneLine(item, " "))) {
                out += ' ';
            } else {
                NewLine();
            }
            Print(item);
            out += ',';
        }
        Close(']');
    }

    bool Fits(const std::string& text) const {
        const size_t column = out.size() - (out.rfind('\n') + 1);
        return column + text.size() < lineWidth;  // leaves room for a comma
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
