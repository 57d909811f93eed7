/*
 * Decodes UTF-8 text; counting and cutting both step with TakeCharacter, so they agree on where a
 * character ends, broken bytes included.
 */
#include "engine/canvas/utf8.h"

#include <bit>

namespace rebloom {
namespace {

bool IsValid(char32_t character, size_t length) {
    // Indexed by lengths 2 to 4. A longer form than needed is refused: C0 80 would decode to 0,
    // which is below 0x80.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= smallestOfLength[length] && character <= 0x10FFFF && !isSurrogate;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const std::string_view bytes = text;
    const auto lead = static_cast<unsigned char>(bytes.front());
    const size_t length = std::countl_one(lead);
    // One byte goes now, so that each early return has taken exactly that byte and a caller's loop
    // moves on.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    // A length of 1 is a continuation byte without its lead.
    if (length < 2 || length > 4 || length > bytes.size()) {
        return replacementCharacter;
    }

    // The mask drops the length bits. For C3 A9 the length is 2, the lead leaves 3, and 3 << 6 |
    // 0x29 is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        character = character << 6 | (byte & 0x3F);
    }
    if (!IsValid(character, length)) {
        return replacementCharacter;
    }
    text = bytes.substr(length);
    return character;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        TakeCharacter(text);
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    // A count of 0 or less skips the loop and yields an empty text.
    for (; count > 0 && !rest.empty(); --count) {
        TakeCharacter(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

}  // namespace rebloom
