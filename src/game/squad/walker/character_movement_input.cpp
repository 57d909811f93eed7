/*
 * Registers the input component, whose behaviour sits wholly in its header.
 */
#include "game/squad/walker/character_movement_input.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterMovementInput);

}  // namespace rebloom
