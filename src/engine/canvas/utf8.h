#pragma once

#include <string_view>

namespace rebloom {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Removes the first character from a text that is not empty. A byte that starts no valid sequence
/// is taken alone, and reads as `replacementCharacter`.
char32_t TakeCharacter(std::string_view& text);

int CharacterCount(std::string_view text);

/// The first `count` characters, or the whole text if it has fewer.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace rebloom
