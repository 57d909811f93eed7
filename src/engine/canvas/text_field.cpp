/*
 * Edits one line of text and mirrors it in a label. A tap starts the edit, Update passes typed
 * characters through SetText, which applies the limit, and EndEdit stops it and reports the text.
 * While editing, Show appends a bar to the label but not to the text.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "engine/window/input.h"

namespace rebloom {

REGISTER_COMPONENT(TextField);

void TextField::SetText(std::string_view newText) {
    // The copy is made before the assignment, because `newText` may be a view of `text` itself, as
    // it is after a backspace.
    text = std::string(FirstCharacters(newText, characterLimit));
    Show();
}

void TextField::OnClick() {
    isEditing = true;
    Show();
}

void TextField::Update() {
    if (!isEditing) {
        return;
    }
    const Input& input = GetScene().Get<Input>();
    for (std::string_view typed = input.TypedText(); !typed.empty();) {
        const std::string_view character = FirstCharacters(typed, 1);
        typed.remove_prefix(character.size());
        if (character == "\b") {
            // On an empty text the count is -1, which FirstCharacters treats like 0.
            SetText(FirstCharacters(text, CharacterCount(text) - 1));
        } else {
            SetText(text + std::string(character));
        }
    }

    const auto isPressElsewhere = [&](const PointerEvent& event) {
        return event.type == PointerEvent::Type::Down &&
               !Box().ScreenRect().Contains(event.position);
    };
    if (input.WasPressed(Key::Enter) || input.WasPressed(Key::Escape) ||
        std::ranges::any_of(input.PointerEvents(), isPressElsewhere)) {
        EndEdit();
    }
}

void TextField::EndEdit() {
    // The flag is cleared before the event, so an edit ends once even if a listener switches the
    // field off.
    if (std::exchange(isEditing, false)) {
        Show();
        onEndEdit.Invoke(text);
    }
}

void TextField::Show() const {
    if (label) {
        label->SetText(isEditing ? text + "|" : text);
    }
}

}  // namespace rebloom
