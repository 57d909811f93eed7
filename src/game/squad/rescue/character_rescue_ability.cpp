/*
 * Keeps the state of a drag in components: one on the rescuer names the resident, and its
 * counterpart on the resident names the rescuer. Grab adds the pair and changes how the rescuer
 * turns, and LetGo undoes both. Deactivate ends an unfinished drag through LetGo as well.
 */
#include "game/squad/rescue/character_rescue_ability.h"

#include "game/core/game.h"
#include "game/squad/rescue/rescue_components.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_components.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterRescueAbility);

void CharacterRescueAbility::Init(Character& owner) {
    Register(owner, components::CharacterRescueAbility{this});
}

void CharacterRescueAbility::Deactivate() {
    World& world = GetWorld();
    if (const auto* process = world.Find<components::CharacterRescueProcess>(character->entityId)) {
        Resident* resident = DraggedResident();
        // A resident that was already released stays where it is. Putting one back needs the start
        // position, so it happens before LetGo removes the process.
        if (resident && !resident->wasReleased) {
            resident->isRescued = false;
            resident->character->Teleport(process->startPosition);
            resident->ShowHelpCloud(true);
        }
        LetGo();
    }
    Unregister<components::CharacterRescueAbility>();
}

void CharacterRescueAbility::OnStartAutoCameUpToResident() {
    if (!wasComingToResidentLastFrame) {
        wasComingToResidentLastFrame = true;
        GetGame().gameAudio->dog->Play();
    }
}

// The rescuer must not be dragging anybody yet. The resident's position is recorded now, before
// the drag moves it, as the place to return it to.
void CharacterRescueAbility::Grab(Resident& resident, Vec3 destination) {
    const Entity target = resident.character->entityId;
    GetWorld().Add(character->entityId,
                   components::CharacterRescueProcess{target, destination, resident.Position()});
    GetWorld().Add(target, components::CharacterBeingRescued{character->entityId});
    character->characterOrientation.invert = true;
    character->characterOrientation.turnSpeed = rescueRotationSpeed;
    resident.OnGrabbed();
}

void CharacterRescueAbility::LetGo() {
    const auto& process = GetWorld().Get<components::CharacterRescueProcess>(character->entityId);
    // The process is held by reference, so its target has to be read before the process itself is
    // removed.
    GetWorld().Remove<components::CharacterBeingRescued>(process.rescueTargetEntity);
    Unregister<components::CharacterRescueProcess>();
    character->characterOrientation.invert = false;
    // Restores the configured default, not whatever speed was in force before the grab.
    character->characterOrientation.turnSpeed = defaultRotationSpeed;
}

// The process stores an entity instead of a pointer, so a resident that has gone shows up as a
// failed lookup.
Resident* CharacterRescueAbility::DraggedResident() const {
    World& world = GetWorld();
    const auto* process = world.Find<components::CharacterRescueProcess>(character->entityId);
    const auto* target =
        process ? world.Find<components::Resident>(process->rescueTargetEntity) : nullptr;
    return target ? target->value.Get() : nullptr;
}

}  // namespace rebloom
