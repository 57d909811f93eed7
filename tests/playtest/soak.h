#pragma once

#include <cstdlib>

#include "tests/support/playground.h"
#include "tools/playtest/drivers/monkey.h"
#include "tools/playtest/run/playtest.h"

namespace rebloom {

/// scripts/soak.sh sets this, to run the soak tests at full length on the shipped campaign.
inline bool IsFullSoak() {
    return std::getenv("REBLOOM_FULL_SOAK") != nullptr;
}

/// Leaves the start-up flow to the driver, so that it too is soaked.
struct SoakGround : Playground {
    SoakGround()
        : Playground("proving_ground", {.laterLevels = {"proving_ground"},
                                        .waitsForLevel = false,
                                        .playsCampaign = IsFullSoak()}) {}
};

/// Lets a `Bot` or a `Monkey` play.
template <class Player>
testing::AssertionResult Plays(Playground& play, const Playtest::Goal& goal, uint64_t seed = 1) {
    Player player(play.GetGame(), seed);
    const auto shortfall = Playtest(play.GetEngine(), play.GetGame()).Run(player, goal);
    return shortfall ? testing::AssertionFailure() << *shortfall : testing::AssertionSuccess();
}

}  // namespace rebloom
