/*
 * Reads SVG text once from front to back and stops at the first fault. SvgChecker goes from one
 * "<" to the next, keeps a stack of the elements still open, and hands each "d" attribute to
 * IsPathData. Both read through a Scanner, which moves a view along the text without copying it.
 */
#include "engine/render/svg_syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace rebloom {
namespace {

/// Takes pieces off the front of a text.
struct Scanner {
    std::string_view rest;

    void Skip(std::string_view characters) {
        // If only such characters are left, the search gives npos, and the minimum turns that into
        // the whole length.
        rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
    }

    bool Take(std::string_view expected) {
        const bool isNext = rest.starts_with(expected);
        rest.remove_prefix(isNext ? expected.size() : 0);
        return isNext;
    }

    /// What stands before `end`, which is taken too; nothing if that never comes.
    std::optional<std::string_view> TakeThrough(std::string_view end) {
        // When the end is not found, the text stays where it was.
        const size_t length = rest.find(end);
        if (length == rest.npos) {
            return std::nullopt;
        }
        const std::string_view piece = rest.substr(0, length);
        rest.remove_prefix(length + end.size());
        return piece;
    }

    /// A name, with the white space round it.
    std::string_view TakeName() {
        Skip(space);
        const std::string_view name = rest.substr(0, rest.find_first_of(" \t\r\n<>/=\"'"));
        rest.remove_prefix(name.size());
        Skip(space);
        return name;
    }

    /// A number, with the white space and the commas round it.
    bool TakeNumber() {
        Skip(separators);
        // std::from_chars takes a minus sign but no plus.
        Take("+");
        float number = 0.0f;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        // Where no number stands, `end` is the start, so nothing more is taken. Numbers need no
        // separator: "10-5" gives 10 and then -5.
        rest = {end, rest.end()};
        Skip(separators);
        return error == std::errc();
    }

    static constexpr std::string_view space = " \t\r\n";
    static constexpr std::string_view separators = " \t\r\n,";
};

/// How many numbers a path command takes for each of its segments.
std::optional<int> NumbersOfCommand(char letter) {
    // The two lists run side by side: "c" is at place 4, where the count is 6. Lower case serves
    // for both forms of a letter.
    constexpr std::string_view commands = "mlhvcsqtaz";
    constexpr int numbers[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
    const size_t command = commands.find(std::tolower(static_cast<unsigned char>(letter)));
    return command == commands.npos ? std::nullopt : std::optional(numbers[command]);
}

bool IsPathData(std::string_view data) {
    Scanner path{Trim(data)};
    if (!path.rest.starts_with('M') && !path.rest.starts_with('m')) {
        return false;
    }
    // Each round takes one letter and then all the numbers after it. A character that is neither
    // ends the numbers and fails as an unknown command in the next round.
    while (!path.rest.empty()) {
        const std::optional<int> wanted = NumbersOfCommand(path.rest.front());
        path.rest.remove_prefix(1);
        int count = 0;
        while (path.TakeNumber()) {
            ++count;
        }
        // Numbers may repeat for further segments: "L 1 2 3 4" passes with 4 % 2 = 0, and "L 1 2
        // 3" fails. The order matters, since an unknown letter has no count to read and a count of
        // 0 must not become a divisor.
        if (!wanted || (*wanted == 0 ? count > 0 : count == 0 || count % *wanted != 0)) {
            return false;
        }
    }
    return true;
}

/// Each step answers what is wrong, or an empty text.
class SvgChecker {
public:
    explicit SvgChecker(std::string_view svg) : svg(svg), text{svg} {}

    std::string Check() {
        while (text.TakeThrough("<")) {
            if (const std::string fault = CheckMarkup(); !fault.empty()) {
                const auto line = 1 + std::count(svg.begin(), text.rest.begin(), '\n');
                return fmt::format("line {}: {}", line, fault);
            }
        }
        return open.empty() ? "" : fmt::format("<{}> is never closed", open.back());
    }

private:
    std::string CheckMarkup() {
        // Comments must be tried before the plain "!", since they may hold a "<" that opens no
        // tag.
        if (text.Take("!--")) {
            return text.TakeThrough("-->") ? "" : "a comment never ends";
        }
        if (text.Take("?") || text.Take("!")) {
            return "";
        }
        return text.Take("/") ? CheckEndTag() : CheckStartTag();
    }

    std::string CheckEndTag() {
        const std::string_view element = text.TakeName();
        // The test for an empty stack must come first, as back() needs an element. Only the
        // innermost open element may be closed.
        if (open.empty() || open.back() != element || !text.Take(">")) {
            return fmt::format("</{}> does not close the element that is open", element);
        }
        open.pop_back();
        return "";
    }

    std::string CheckStartTag() {
        const std::string_view element = text.TakeName();
        // A tag that ends in "/>" never enters the stack. If the text runs out inside a tag, no
        // value is found, which ends the loop with a fault.
        for (; !text.Take("/>"); text.Skip(Scanner::space)) {
            if (text.Take(">")) {
                open.push_back(element);
                break;
            }
            const std::string_view attribute = text.TakeName();
            const std::optional<std::string_view> value = TakeValue();
            if (!value) {
                return fmt::format("<{}> has a broken attribute", element);
            }
            if (attribute == "d" && !IsPathData(*value)) {
                return "broken path data";
            }
        }
        return "";
    }

    std::optional<std::string_view> TakeValue() {
        if (text.Take("=\"")) {
            return text.TakeThrough("\"");
        }
        return text.Take("='") ? text.TakeThrough("'") : std::nullopt;
    }

    std::string_view svg;
    Scanner text;
    // The innermost element is last. The names are views into the checked text.
    std::vector<std::string_view> open;
};

}  // namespace

std::optional<std::string> FindSvgFault(std::string_view svg) {
    std::string fault = SvgChecker(svg).Check();
    return fault.empty() ? std::nullopt : std::optional(std::move(fault));
}

}  // namespace rebloom
