#pragma once

#include "game/perks/boost_perks.h"
#include "game/perks/dog_perk.h"
#include "game/perks/dynamite_perk.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk_button.h"
#include "game/perks/workers_perk.h"
#include "tests/game/squad/squad_support.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {

/// A level on which one perk has these parameters.
inline PlaygroundOptions WithPerk(std::string_view perk, std::string_view parameters) {
    return {.levelFields = fmt::format(R"("{}PerkParameters": {{{}}})", perk, parameters)};
}

/// A level that has every perk, but offers none by itself.
inline PlaygroundOptions WithAllPerks() {
    return {.levelFields = R"("dynamitePerkParameters": {"triggeringType": "byEvent"},
                              "speedPerkParameters": {"triggeringType": "byEvent"},
                              "goldWorkersPerkParameters": {"triggeringType": "byEvent"},
                              "dogPerkParameters": {"triggeringType": "byEvent"})"};
}

/// Offers the perk, and taps its button once it has slid in and the tap lock is open.
inline void Take(Playground& play, Perk& perk) {
    perk.Activate();
    ASSERT_TRUE(perk.IsOffered());
    play.Run(2.1s);
    play.Tap(perk.perkButton->Object());
}

}  // namespace rebloom
