/*
 * Cuts text into pieces and parses numbers. `Trim` and `Split` return views into the caller's
 * text, valid only as long as that text is, while `ReplaceAll` builds a new string.
 */
#include "engine/base/text.h"

#include <charconv>
#include <cmath>

namespace rebloom {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so it is dropped here. "+-5" keeps its plus and is
    // refused, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "12px" stops short of the end and fails. `from_chars` accepts "inf" and "nan", hence the
    // last test.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == text.npos) {
        return text.substr(0, 0);
    }
    return text.substr(first, text.find_last_not_of(space) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b".
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace rebloom
