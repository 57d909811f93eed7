/*
 * Breaks a text into lines, shrinks it until it fits a box, and places its glyphs. For each size
 * it tries, Arrange has BreakLines fill `lines` and Size measure them; PlaceGlyphs then runs once
 * on the final lines. Widths stay in ems until multiplied by the font size. The lines are views of
 * the caller's text, so that text must outlive the call to Arrange.
 */
#include "engine/canvas/text_layout.h"

#include <limits>

#include "engine/canvas/font.h"
#include "engine/canvas/utf8.h"

namespace rebloom {
namespace {

constexpr float shrinkStep = 0.95f;
constexpr float fitTolerance = 0.5f;  // canvas units

/// The longest run of whole words at the start of `paragraph` that fits, and at least one word.
std::string_view FirstLine(std::string_view paragraph, const Font& font, float maxWidth) {
    size_t end = std::min(paragraph.find(' '), paragraph.size());
    float width = LineWidth(paragraph.substr(0, end), font);
    // Each step adds a space and the next word. At 1 em per character and a limit of 5, "to be or"
    // measures 2, 5, then 8, and yields "to be".
    while (end < paragraph.size()) {
        const size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
        width += LineWidth(paragraph.substr(end, next - end), font);
        if (width > maxWidth) {
            break;
        }
        end = next;
    }
    return paragraph.substr(0, end);
}

}  // namespace

float LineWidth(std::string_view line, const Font& font) {
    float width = 0.0f;
    while (!line.empty()) {
        width += font.Advance(TakeCharacter(line));
    }
    return width;
}

void TextLayout::Arrange(std::string_view text, const Font& font, const TextBox& box) {
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    // The tolerance keeps rounding from shrinking a text whose box is exactly as wide as it is.
    const Vec2 room = box.size + fitTolerance;
    // A tenth of the full size is the floor even if the minimum is 0. The loop clamps to this
    // value, so it reaches it and stops.
    const float smallest = std::max(box.minFontSize, box.fontSize * 0.1f);
    for (fontSize = box.fontSize;; fontSize = std::max(fontSize * shrinkStep, smallest)) {
        BreakLines(text, font, box.wrap ? room.x / fontSize : unlimited);
        // Even an empty text has one line, 1 em tall, which must not count as overflow.
        overflows = !text.empty() && glm::any(glm::greaterThan(Size(), room));
        if (!overflows || fontSize <= smallest) {
            break;
        }
    }
    PlaceGlyphs(font, box);
}

Vec2 TextLayout::Size() const {
    float width = 0.0f;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    return Vec2(width, 1.0f + (LineCount() - 1) * Font::lineHeight) * fontSize;
}

void TextLayout::BreakLines(std::string_view text, const Font& font, float maxWidth) {
    lines.clear();
    while (true) {
        const std::string_view line = FirstLine(text.substr(0, text.find('\n')), font, maxWidth);
        lines.push_back({line, LineWidth(line, font)});
        if (line.size() == text.size()) {
            return;
        }
        // Drops the space or line feed that ended the line. After a final line feed this leaves an
        // empty text, which becomes one more, empty line.
        text.remove_prefix(line.size() + 1);
    }
}

void TextLayout::PlaceGlyphs(const Font& font, const TextBox& box) {
    // Capitals and digits stand centred in their em, which is what makes a label look centred.
    constexpr float baselineBelowTop = (1.0f + Font::capitalHeight) / 2.0f;
    const float height = Size().y;
    // For a text 40 high in a box of 100, alignments 0, 0.5 and 1 put the top at 40, 70 and 100.
    const float top = height + (box.size.y - height) * box.alignment.y;

    glyphs.clear();
    Vec2 pen{0.0f, top - baselineBelowTop * fontSize};
    for (auto [text, width] : lines) {
        // A centred line that is wider than the box starts at a negative x and sticks out equally
        // on both sides.
        pen.x = (box.size.x - width * fontSize) * box.alignment.x;
        while (!text.empty()) {
            const char32_t character = TakeCharacter(text);
            if (character != ' ') {
                glyphs.push_back({character, pen});
            }
            pen.x += font.Advance(character) * fontSize;
        }
        pen.y -= Font::lineHeight * fontSize;
    }
}

}  // namespace rebloom
