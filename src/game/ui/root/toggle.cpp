/*
 * Passes the view to the button and swaps two checkmark objects, of which `SetActive` leaves one
 * active.
 */
#include "game/ui/root/toggle.h"

#include "game/ui/root/button.h"

namespace rebloom {

REGISTER_COMPONENT(Toggle);

void Toggle::Init(IUIView& view) {
    button->Init(view);
}

void Toggle::SetActive(bool value) {
    checkmarkOn->SetActive(value);
    checkmarkOff->SetActive(!value);
}

}  // namespace rebloom
