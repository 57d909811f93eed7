/*
 * Brings units in and sends them away one by one, in two routines that share createdUnits.
 * Creation appends to the list and removal empties it from the front; creation waits for a running
 * removal, so the two do not work on the list together. Derived perks start the creation and
 * supply CreateUnit and SendAway.
 */
#include "game/perks/units_perk.h"

#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"

namespace rebloom {
namespace {

constexpr float timeBetweenUnits = 0.1f;
constexpr float popUpDuration = 0.25f;

}  // namespace

bool UnitsPerk::Owns(const Character& character) const {
    return std::ranges::any_of(createdUnits, [&](auto& unit) { return unit == &character; });
}

Character& UnitsPerk::GetPlayer() const {
    return *GetGame().characters->loadedPlayer;
}

void UnitsPerk::StartCreatingUnits(int count) {
    creation = StartRoutine(createUnits(count));
}

Routine UnitsPerk::createUnits(int count) {
    // Units of the last use must be gone first, or the removal loop would also take the new ones.
    co_await removal;
    for (int i = 0; i < count; ++i) {
        // Three units arrive after about 0.1, 0.2 and 0.3 seconds.
        co_await Seconds(timeBetweenUnits);
        createdUnits.push_back(CreateUnit());
    }
}

Character& UnitsPerk::Spawn(Template<Character> prefab, SceneObject* parent, Vec3 position) const {
    const Game& game = GetGame();
    const Character& player = GetPlayer();
    Character& unit = GetScene().Instantiate(prefab, parent, position, player.Object().Rotation());
    unit.Init(*game.characters);
    player.leaderAbility->AttachFollower(*unit.followerAbility);

    // Starts at nothing, so that the unit does not flash at full size before it pops up.
    unit.modelRootTransform->SetLocalScale(0.0f);
    SimpleScaleAnimation(*unit.modelRootTransform, game.GetWorld(),
                         game.gameConfig->goldWorkersAppearingAnimCurve, popUpDuration);
    return unit;
}

void UnitsPerk::OnDeactivated() {
    creation.Stop();
    // A removal that is still running empties the list by itself; a second one would only compete
    // with it.
    if (!IsRemovingUnits() && !createdUnits.empty()) {
        removal = StartRoutine(removeUnits());
    }
}

Routine UnitsPerk::removeUnits() {
    while (!createdUnits.empty()) {
        co_await Seconds(timeBetweenUnits);
        // Copied out, because the erase below destroys the list's own entry. From then on Owns
        // denies the unit, and one that no longer exists is skipped.
        const Ref<Character> unit = createdUnits.front();
        createdUnits.erase(createdUnits.begin());
        if (unit) {
            unit->LeaveSquad(false);
            SendAway(*unit);
        }
    }
    // Closes the gaps once, after the last unit has left.
    GetPlayer().leaderAbility->Reformation();
}

}  // namespace rebloom
