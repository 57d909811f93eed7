/*
 * Carries the joystick's direction to the walkers in two steps. The first system writes it into
 * the movement input of the player's character; the second turns each character's input into a
 * ground direction and sets that as its walker's manual velocity. The first has to run before the
 * second for the stick to act in the same frame.
 */
#include "game/squad/walker/movement_systems.h"

#include "game/core/game.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/squad/walker/character_movement_input.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/ruins/ruins_components.h"

namespace rebloom::systems {

void PlayerMovementInput::Run(World& world, Game& game) {
    for (auto [entity, player] : world.Filter<components::Character>().With<components::Player>()) {
        const Character& character = *player.value;
        if (!character.movementInput) {
            continue;
        }
        const bool isBusy =
            character.IsDead() || world.Has<components::CharacterCleaningRuinsAnimation>(entity);
        // A busy character is given zero rather than skipped, because its input component keeps
        // whatever was written last.
        const Vec2 input = isBusy ? Vec2() : game.ui->joystick->MovementInput();
        character.movementInput->horizontal = input.x;
        character.movementInput->vertical = input.y;
    }
}

void CharacterCalculateDefaultMovementVelocity::Run(World& world, Game&) {
    for (auto [entity, record] : world.Filter<components::Character>()) {
        const Character& character = *record.value;
        AdvancedWalkerController* walker = character.advancedWalkerController.Get();
        if (!walker) {
            continue;
        }
        const CharacterMovementInput* input = character.movementInput.Get();
        // The walker holds on to its last velocity, so a character that is dead or has no input
        // needs an explicit zero to stop.
        walker->SetManualVelocity(input && !character.IsDead()
                                      ? walker->InputDirection({input->horizontal, input->vertical})
                                      : Vec3());
    }
}

}  // namespace rebloom::systems
