#pragma once

#include "engine/content/content.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"
#include "game/flow/location/location.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "tests/support/playground.h"

namespace rebloom {

/// Bare ground with these objects on it, given as the members of a JSON list.
inline std::string FlatWith(std::string_view objects) {
    return fmt::format(R"({{"template": "levels/flat", "children": [{}]}})", objects);
}

inline CharacterLeaderAbility& SquadOf(const Playground& play) {
    return *play.GetPlayer().leaderAbility;
}

/// Puts a new character into the player's squad.
inline Character& Recruit(Playground& play, Template<Character> kind, Vec3 position) {
    Character& recruit = play.GetScene().Instantiate(kind, &play.GetLocation().Object(), position);
    recruit.Init(*play->characters);
    SquadOf(play).AttachFollower(*recruit.followerAbility);
    return recruit;
}

inline Character& RecruitWorker(Playground& play, Vec3 position) {
    return Recruit(play, play->characters->freeWorkerPrefab, position);
}

inline Character& RecruitDog(Playground& play, Vec3 position) {
    return Recruit(play, play->characters->unlimitedDogPrefab, position);
}

/// Makes a skin of data/skins the selected one, as the shop does.
inline void SelectSkin(Playground& play, std::string_view name) {
    play->skins->selectedSkin = play.GetScene().Get<Content>().LoadAsset<assets::ShopSkin>(
        fmt::format("data/skins#{}", name));
}

/// How many degrees the character's model looks past the point.
inline float FacingError(const Character& character, Vec3 point) {
    return Angle(character.modelRootTransform->Forward(), Flat(point - character.Position()));
}

}  // namespace rebloom
