#include "game/worksites/scenery/override_colors.h"

#include "engine/canvas/graphic.h"
#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/worksites/scenery/scenery_components.h"

namespace rebloom {

REGISTER_COMPONENT(OverrideColors);

void OverrideColors::Init(Game& root) {
    if (game) {
        return;
    }
    game = root;
    for (Graphic* graphic : Object().FindAll<Graphic>(Search::IncludeInactive)) {
        targetGraphics.push_back({graphic, graphic->color});
    }
    entityId = game->GetWorld().Create(components::OverrideColors{this});
}

void OverrideColors::RemoveEntity() {
    if (game && game->ecs) {
        game->GetWorld().Delete(entityId);
    }
}

}  // namespace rebloom
