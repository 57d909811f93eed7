/*
 * Attaches the headquarters to its building's entity, and keeps track of whether a character
 * stands at it once it is constructed.
 */
#include "game/worksites/headquarters/building_headquarter.h"

#include "game/core/game.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/headquarters/headquarters_components.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingHeadquarter);

void BuildingHeadquarter::Init(Building& owner) {
    building = owner;
    owner.GetGame().GetWorld().Add(owner.entityId, components::BuildingHeadquarter{this});
}

void systems::CharacterTouchBuildingHeadquarter::Run(World& world, Game&) {
    for (auto [entity, headquarter] : world.Filter<components::BuildingHeadquarter>()
                                          .With<components::BuildingIsConstructed>()) {
        // Written on each run, not just on a change, so it drops back to false when
        // charactersNearby returns to 0.
        headquarter.value->isTouched = headquarter.value->building->charactersNearby > 0;
    }
}

}  // namespace rebloom
