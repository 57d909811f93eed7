/*
 * Formats a number of seconds, and rewrites the text only when that number has changed.
 */
#include "game/ui/widgets/ui_time_text.h"

#include "engine/base/text.h"
#include "engine/canvas/text.h"

namespace rebloom {

REGISTER_COMPONENT(UITimeText);

std::string FormatDuration(int seconds, std::string_view format) {
    // Widened before `abs`, because the magnitude of the lowest int does not fit an int.
    const int64_t total = std::abs(int64_t{seconds});
    // Hours wrap at 24: 90000 seconds give 01 for "hh".
    const std::pair<std::string_view, int64_t> parts[] = {
        {"hh", total / 3600 % 24}, {"mm", total / 60 % 60}, {"ss", total % 60}};

    std::string text;
    bool isQuoted = false;
    // Pieces alternate between pattern and literal: mm':'ss splits into mm, : and ss, and 75
    // seconds give 01:15.
    for (const std::string_view piece : Split(format, '\'')) {
        std::string shown(piece);
        if (!std::exchange(isQuoted, !isQuoted)) {
            for (const auto& [name, value] : parts) {
                shown = ReplaceAll(shown, name, fmt::format("{:02}", value));
            }
        }
        text += shown;
    }
    return text;
}

void UITimeText::Update() {
    if (std::exchange(prevValue, currentValue) != currentValue) {
        textComponent->SetText(FormatDuration(currentValue, format));
    }
}

}  // namespace rebloom
