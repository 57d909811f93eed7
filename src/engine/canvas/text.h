#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_layout.h"

namespace rebloom {

/// A UTF-8 label. It shrinks to fit its box, and is laid out only when it is drawn or measured.
class Text : public Graphic {
public:
    float size = 48.0f;
    /// The share of `size` that it may shrink to.
    float minScale = 0.6f;
    bool wrap = false;
    Anchor align;
    Color outline = colors::clear;
    /// Makes its own box as wide as its one line, for a row to place.
    bool fitWidth = false;

    FIELDS_AFTER(Graphic, text, size, minScale, wrap, align, outline, fitWidth)

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view newText);
    void SetNumber(int number);

    const TextLayout& Arranged() const;
    void Paint(Brush& brush, const Rect& box) const override;

private:
    void OnEnable() override;
    void FitBox();

    std::string text;
    mutable TextLayout layout;
    mutable std::optional<TextBox> arrangedFor;
};

}  // namespace rebloom
