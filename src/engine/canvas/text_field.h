#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer_handler.h"

namespace rebloom {

class Text;

/// One line that is typed into after a tap.
class TextField : public PointerHandler {
public:
    Ref<Text> label;
    int characterLimit = 16;

    FIELDS(label, characterLimit)

    /// On Enter, Escape or a press elsewhere, and when the field is switched off.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

private:
    void OnClick() override;
    void Update() override;
    void OnDisable() override { EndEdit(); }

    void EndEdit();
    void Show() const;

    std::string text;
    bool isEditing = false;
};

}  // namespace rebloom
