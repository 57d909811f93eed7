/*
 * Deals the squad and then the remaining residents out to the location's houses, one character a
 * frame. A single Houses object is passed by reference through the three stages, so each goes on
 * from where the last one stopped. Once it has no next house, nobody else is sent.
 */
#include "game/flow/transitions/settlement.h"

#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/transitions/level_steps.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/residents/resident.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

/// The level's houses, dealt out in turn.
class Houses {
public:
    explicit Houses(const Location& location)
        : location(location), index(location.FindFirstBuildingForSettlement()) {}

    bool HasNext() const { return index >= 0; }
    // A negative index means that there is no next house; it is kept as it is, so further skips
    // change nothing.
    void Skip() { index = HasNext() ? location.FindNextBuildingForSettlement(index) : index; }

    // Call only while HasNext is true, as the index goes straight into the ruins. It moves on
    // after the house is taken, so the first call gives the house that the constructor found.
    Building& Next() {
        Building& house = *location.ruins[index]->GetBuilding();
        Skip();
        return house;
    }

private:
    const Location& location;
    int index;
};

void DeactivateIfPresent(const auto&... abilities) {
    ((abilities ? abilities->Deactivate() : void()), ...);
}

void SendHome(Character& character, Building& house) {
    if (character.resident) {
        // settleStragglers tests this mark, so a resident sent home with the squad is not sent
        // again.
        character.resident->wasInhabited = true;
    }
    character.LeaveSquad(true);
    DeactivateIfPresent(character.builderAbility, character.woodminerAbility);
    character.Settlement(house);
}

using FindSlot = int (CharacterLeaderAbility::*)() const;

Routine settleSquad(CharacterLeaderAbility& leader, FindSlot findSlot, Houses& houses) {
    // The slot is looked up afresh in each pass, since the member just sent home has left the
    // squad. A negative slot means that nobody of that kind is left.
    for (int slot; houses.HasNext() && (slot = (leader.*findSlot)()) >= 0;) {
        SendHome(*leader.MemberAt(slot), houses.Next());
        co_await Frames(1);
    }
}

Routine settleStragglers(const Location& location, Houses& houses) {
    // The list is collected once, but frames pass between its entries, so each is tested when its
    // turn comes.
    for (const Ref<Resident>& resident :
         location.Object().Collect<Resident>(Search::IncludeInactive)) {
        // One that was never active has no character yet.
        if (houses.HasNext() && resident && resident->character && !resident->wasInhabited) {
            resident->SetInitialAnimation(false);
            SendHome(*resident->character, houses.Next());
            co_await Frames(1);
        }
    }
}

}  // namespace

Routine settleEverybody(Game& game) {
    CharacterLeaderAbility& leader = *game.characters->loadedPlayer->leaderAbility;
    Houses houses(LoadedLocation(game));
    co_await settleSquad(leader, &CharacterLeaderAbility::FindFirstResident, houses);
    // Leaves one house out between the two groups: if houses 0, 1 and 2 come in that order and one
    // resident went to 0, the first follower goes to 2.
    houses.Skip();
    co_await settleSquad(leader, &CharacterLeaderAbility::FindFirstFollower, houses);
    co_await settleStragglers(LoadedLocation(game), houses);
}

}  // namespace rebloom
