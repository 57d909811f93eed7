/*
 * Runs a Playground game and compares the analytics events it recorded as text, an event name
 * followed by its JSON parameters. The first test calls the metrica object directly, while the
 * other two let game time, a covering view or a worksite lead to the events. Since the comparison
 * is textual, a renamed key, a new key order or a number turned into a string makes a test fail.
 */
#include "game/services/analytics/game_metrica.h"

#include "game/core/levels.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(GameMetrica, EventsKeepTheNamesOrderAndTypesThatTheirReadersExpect) {
    Playground play;
    GameMetrica& metrica = *play->metrica;
    metrica.intro_start();
    metrica.intro_finish("skip");
    metrica.exp_level(2);
    metrica.upgrade("speed", 3);
    metrica.PerksAppearance("04_perk_dog");
    metrica.PerksUse("04_perk_dog");
    metrica.DevTools("On");
    // With no current level the level parameter must become the string "null". The pointer goes
    // back right after the two calls, so the game does not stay without its level.
    Level* level = std::exchange(play->levels->current, nullptr);
    metrica.payment_gem("skin \"1\"");
    metrica.skipits_use("gift");
    play->levels->current = level;

    // Other events may occur and the order between events is not checked; only the text within
    // each one is exact.
    EXPECT_THAT(play.Events(),
                IsSupersetOf({
                    R"(start_level {"level":1})",
                    R"(intro_start)",
                    R"(intro_finish {"result":"skip"})",
                    R"(exp_level {"id":2,"level_game":"1"})",
                    R"(upgrade {"type":"speed","level_upgrade":3,"level_game":"1"})",
                    R"(perks_appearance {"type_perk":"04_perk_dog","level_use_perk":1})",
                    R"(perks_use {"type_perk":"04_perk_dog","level_use_perk":1})",
                    R"(DevTools {"value":"On"})",
                    R"(payment_gem {"id":"skin \"1\"","level":"null"})",
                    R"(skipits_use {"placement":"gift","level_game":"null"})",
                }));
}

TEST(GameMetrica, TheLevelTimeLeavesOutPausesAndRestartsWithEachLevel) {
    Playground play;
    play.Run(5s);
    play->metrica->StartLevel();
    // StartLevel drops the 5 s before it and the shown view stops the clock for the 10 s after,
    // which leaves 2.6 s. The expected 3 rules out cutting off the fraction.
    play.Run(2.6s);
    play->ui->noSkipitsView->Show("gift", nullptr, false);
    play.Run(10s);
    play->metrica->FinishLevel("Quit");

    EXPECT_THAT(play.Events("finish_level"),
                ElementsAre(R"(finish_level {"level":1,"result":"Quit","time":3})"));
}

TEST(GameMetrica, EachStageOfASiteIsReportedOnce) {
    Playground play("small_site");
    play.Resource("rubble").Add(30);
    play.WalkTo(play.Find("Site") + 3.5f * south);
    ASSERT_TRUE(play.RunUntil([&] { return !play.Events("build_complete").empty(); }, 60s));

    // The brace stays open so that the building can be appended for the two build events.
    const std::string site = R"({"ruins":7,"level":1,"location":"small_site")";
    const std::string building = site + R"(,"building":"cottage"})";
    EXPECT_THAT(play.Events("start_cleaning"), ElementsAre("start_cleaning_ruins " + site + "}"));
    EXPECT_THAT(play.Events("finish_cleaning"), ElementsAre("finish_cleaning_ruins " + site + "}"));
    EXPECT_THAT(play.Events("build_"),
                ElementsAre("build_start " + building, "build_complete " + building));
}

}  // namespace
}  // namespace rebloom
