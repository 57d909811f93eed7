/*
 * Follows text from raw bytes to an edited field: decoding UTF-8, drawing glyphs, breaking and
 * aligning lines, shrinking a label to its box, and typing. The decoding, font and layout tests
 * call their code directly, while the label and field tests build a Screen, since they need a box
 * or input that arrives over frames.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/utf8.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

TEST(Utf8, BrokenBytesBecomeMarksAndSpareTheirNeighbours) {
    // A broken sequence gives one mark for each of its bytes, so the two bytes of a cut-off euro
    // sign become two marks. A valid byte after it, such as the z, must survive.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aЯ€😀", U"aЯ€😀"},
        {"\xD0z", U"\uFFFDz"},                    // cut short
        {"z\xE2\x82", U"z\uFFFD\uFFFD"},          // cut short by the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFFz", U"\uFFFDz"},
    };
    for (auto [bytes, expected] : cases) {
        std::u32string characters;
        // TakeCharacter shortens bytes from the front, so the loop ends only if it consumes
        // something even when the input is broken.
        while (!bytes.empty()) {
            characters += TakeCharacter(bytes);
        }
        EXPECT_EQ(characters, expected);
    }
    // The count is in characters: these three letters take six bytes.
    EXPECT_EQ(FirstCharacters("Привет", 3), "При");
}

TEST(Font, DrawsCyrillicAndAMarkForWhatItLacks) {
    const Font font;
    const auto coverageOf = [&](char32_t character) {
        return font.Rasterize(character, 32, GlyphLayer::Face).coverage;
    };
    // Full coverage somewhere proves that a missing character leaves a visible mark, not a blank.
    for (const char32_t missing : {U'漢', replacementCharacter}) {
        EXPECT_THAT(coverageOf(missing), testing::Contains(255));
        EXPECT_NE(coverageOf(missing), coverageOf(U'Ж'));
    }
}

TEST(TextLayout, WrapsAtSpacesAndAlignsEachLine) {
    const Font font;
    // Measured at unit size and scaled by the font size of 10, this is exactly the width of "aa
    // aa", so the third "aa" must wrap.
    const float width = LineWidth("aa aa", font) * 10.0f;
    TextLayout layout;
    layout.Arrange("aa aa aa\n\na", font, {{width, 100.0f}, 10.0f, 10.0f, true, {1.0f, 1.0f}});

    // The lines are "aa aa", "aa", an empty one and "a". Spaces yield no glyphs, which leaves
    // seven.
    EXPECT_EQ(layout.LineCount(), 4);
    EXPECT_FALSE(layout.Overflows());
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 7u);
    EXPECT_NEAR(glyphs[0].pen.x, 0.0f, 0.01f);
    // Glyph 3 ends the first line and glyph 6 is the lone last letter, so equal pens mean that
    // both lines end at the right edge.
    EXPECT_NEAR(glyphs[6].pen.x, glyphs[3].pen.x, 0.01f);
    EXPECT_NEAR(glyphs[0].pen.y - glyphs[6].pen.y, 3 * 10.0f * Font::lineHeight, 0.01f);
}

TEST(Text, ShrinksToFitAndIsReportedWhenItCannot) {
    Screen screen(R"({"name": "Label", "components": {
        "RectTransform": {"size": [200, 60]}, "Text": {"size": 50, "text": "Shop"}}})");
    Text& label = screen.Get<Text>("Label");
    EXPECT_EQ(label.Arranged().FontSize(), 50.0f);

    label.SetText("Магазин");
    EXPECT_LT(label.Arranged().FontSize(), 50.0f);
    EXPECT_THAT(OverflowingTexts(*screen.root), testing::IsEmpty());

    label.SetText("Достопримечательность");
    EXPECT_THAT(OverflowingTexts(*screen.root), testing::ElementsAre(&label));

    // With room again the label returns to its authored 50, so the size must be worked out from
    // that and not from the last shrunken one.
    label.Box().SetSize({900.0f, 60.0f});
    EXPECT_EQ(label.Arranged().FontSize(), 50.0f);
}

TEST(TextField, EditsByCharacterBetweenATapAndEnter) {
    Screen screen(R"({"name": "Field", "components": {
        "RectTransform": {"size": 200}, "Text": {}, "TextField": {"label": ".", "characterLimit": 3}}})");
    TextField& field = screen.Get<TextField>("Field");
    std::vector<std::string> results;
    field.onEndEdit.Add(&field, [&](const std::string& text) { results.push_back(text); });

    screen.input.TypeText("too early");
    // Editing starts with this tap, so the text typed before it is dropped.
    screen.Stroke({{540, 960}});
    // The limit of 3 cuts this to "юяэ". The next frame's keys then give "юя", "ю", "юяб" and
    // "юя", and Enter reports that.
    screen.input.TypeText("юяэь");
    screen.RunFrames();
    screen.input.PressKey(Key::Backspace);  // in one slow frame, keys keep their number and order
    screen.input.PressKey(Key::Backspace);
    screen.input.TypeText("яб");
    screen.input.PressKey(Key::Backspace);
    screen.input.PressKey(Key::Enter);
    screen.RunFrames();
    // A second edit that changes nothing and ends by tapping elsewhere still reports, hence the
    // second "юя".
    screen.Stroke({{540, 960}});
    screen.Stroke({{10, 10}});

    EXPECT_THAT(results, testing::ElementsAre("юя", "юя"));
    EXPECT_EQ(screen.Get<Text>("Field").GetText(), "юя");
}

}  // namespace
}  // namespace rebloom
