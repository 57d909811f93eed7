/*
 * Tries out the playtest drivers themselves on small levels: the bot has to win, the monkey must
 * not spoil a game, and a failed run has to say what went wrong. Plays runs a driver until its
 * goal is met or it gives up, and its result carries the reason. Runs with the same seed have to
 * end in the same state.
 */
#include "game/core/levels.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/squad/characters/character.h"
#include "tests/playtest/soak.h"
#include "tools/playtest/drivers/screens.h"
#include "tools/playtest/run/state_checks.h"

namespace rebloom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Bot, WinsALevelAndGoesOnIntoTheNext) {
    Playground play("proving_ground", {.laterLevels = {"hamlet"}});
    ASSERT_TRUE(Plays<Bot>(play, {.levels = 1, .seconds = 180}));
    EXPECT_EQ(play->levels->current->id, 2);
}

TEST(Bot, ShowingAroundOpensEachOtherScreenOnceAndStillWins) {
    // Hurtful ground in a corner, beside a healing spring that the bot must not run to.
    Playground play(R"({"template": "levels/proving_ground", "children": [
        {"template": "worksites/areas/infection", "position": [16, 0, -16],
         "components": {"TextureAreaDamage": {"damage": 20}}},
        {"template": "worksites/areas/healing", "position": [-16, 0, -16]}]})",
                    {.laterLevels = {"hamlet"}});
    play.Resource("money").Add(5);
    play.Resource("skipits").Add(1);
    Bot bot(play.GetGame(), 1, true);
    Playtest playtest(play.GetEngine(), play.GetGame());
    const std::set<std::string_view> tour = {"settings", "terms",      "shop",
                                             "map",      "no_skipits", "death"};
    std::vector<std::string_view> opened;
    // Runs after each frame and notes a screen of the tour when it first comes to the front. The
    // list therefore holds the order of first visits, and other screens are left out.
    playtest.afterFrame = [&] {
        const std::string_view now = FrontScreen(play.GetGame()).name;
        if (tour.contains(now) && std::ranges::count(opened, now) == 0) {
            opened.push_back(now);
        }
    };
    // The result is empty on success and otherwise holds the reason, which the assertion prints.
    const auto shortfall = playtest.Run(bot, {.levels = 1, .seconds = 300});
    ASSERT_FALSE(shortfall) << *shortfall;
    EXPECT_THAT(opened, ElementsAre("settings", "terms", "shop", "map", "no_skipits", "death"));
    EXPECT_EQ(play->levels->current->id, 2);
}

TEST(Playtest, SaysWhatALevelThatCantBeWonLacks) {
    Playground play("small_site");
    // The short patience ends the run soon after progress stops, well before any win could be
    // expected.
    const auto result = Plays<Bot>(play, {.levels = 1, .patience = 20});
    ASSERT_FALSE(result);
    EXPECT_THAT(result.message(),
                AllOf(HasSubstr("no progress"), HasSubstr("ruins 7"), HasSubstr("owes 26 rubble")));
}

TEST(Playtest, FailsOverANaN) {
    Playground play("proving_ground");
    // One bad coordinate is enough to fail the run, and the message has to name the object that
    // holds it.
    play.GetScene().Create("Stray").SetPosition({0.0f, NAN, 0.0f});
    EXPECT_THAT(Plays<Bot>(play, {.seconds = 1}).message(), HasSubstr("Stray"));
}

TEST(Playtest, OneSeedGivesOneRun) {
    const auto hashOfRun = [](uint64_t seed) {
        Playground play("proving_ground", {.seed = seed});
        EXPECT_TRUE(Plays<Monkey>(play, {.seconds = 40}, seed));
        return StateHash(play.GetGame());
    };
    const uint64_t first = hashOfRun(1);
    // Without a difference between seeds, the equality below would prove nothing. This run also
    // comes between the two with seed 1, so anything it left behind for the next game would show.
    EXPECT_NE(hashOfRun(2), first);
    EXPECT_EQ(hashOfRun(1), first);
}

TEST(Monkey, LeavesAGameThatCanStillBeWon) {
    // Without "launches" the comic plays first, so the monkey starts before any level is there.
    Playground play("proving_ground", {.laterLevels = {"proving_ground"},
                                       .store = [](auto& store) { store.DeleteKey("launches"); },
                                       .waitsForLevel = false});
    EXPECT_TRUE(Plays<Monkey>(play, {.levels = 3, .patience = 200}));
    // The bot continues from what the monkey's game had saved, not from its live state.
    play.Restart();
    EXPECT_TRUE(Plays<Bot>(play, {.levels = 1}));
}

}  // namespace
}  // namespace rebloom
