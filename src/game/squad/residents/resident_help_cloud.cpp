/*
 * Types a translated call letter by letter and keeps the cloud turned like the camera. `Init` has
 * to come first, since the game is reached through the resident; until then `Update` does nothing.
 * A change of language swaps the call, and the next typing step shows it.
 */
#include "game/squad/residents/resident_help_cloud.h"

#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/squad/residents/resident.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/localization/localization_manager.h"
#include "game/worksites/scenery/override_colors.h"

namespace rebloom {

REGISTER_COMPONENT(ResidentHelpCloud);

void ResidentHelpCloud::Init(Resident& owner) {
    resident = owner;
    GetGame().localization->onLocalizationChanged.Add(this, &ResidentHelpCloud::Translate);
    Translate();
    text->SetText("");
    if (OverrideColors* colors = GetComponent<OverrideColors>()) {
        colors->Init(GetGame());
    }
}

Game& ResidentHelpCloud::GetGame() const {
    return resident->character->GetGame();
}

void ResidentHelpCloud::Translate() {
    call = GetGame().localization->GetText(localizationKey);
}

void ResidentHelpCloud::Update() {
    if (!resident) {
        return;
    }
    Object().SetRotation(GetGame().gameCamera->mainCamera->Object().Rotation());

    timer += GetTime().delta * speed;
    // At most one letter a frame, with the surplus time dropped. A speed of 4 gives a letter about
    // every quarter second.
    if (timer > 1.0f) {
        timer = 0.0f;
        // A call of three letters shows 1, 2, 3, 0, 1 of them. A count beyond a newly shortened
        // call also returns to 0.
        typedCount = typedCount < CharacterCount(call) ? typedCount + 1 : 0;
        text->SetText(FirstCharacters(call, typedCount));
    }
}

}  // namespace rebloom
