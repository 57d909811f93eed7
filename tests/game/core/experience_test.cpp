/*
 * Checks how experience points turn into levels, how they are added up from saved progress, and
 * what a rise sets off. The tests start small levels with their own config or stored values, then
 * read the points or change them and let the game run.
 */
#include <climits>

#include "game/core/experience/game_experience.h"
#include "game/core/saves/saves.h"
#include "game/flow/location/location.h"
#include "game/ui/menus/rate_us_view.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/trees/tree.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first three levels take 10, 20 and 30 points, and each of the hamlet's two ruins is worth 20.

TEST(Experience, RisesAtEachRunningTotalUpToTheLastLevel) {
    Playground play("flat", {.waitsForLevel = false});
    const GameExperience& experience = *play->experience;
    const int last = experience.GetLastLevel().IndexInList();
    // Level ends add up to 10, 30 and 60, so 29 is still index 1 and 30 is index 2. Points beyond
    // the last level stay there.
    for (auto [points, index] :
         {std::pair(0, 0), {9, 0}, {10, 1}, {29, 1}, {30, 2}, {INT_MAX, last}}) {
        EXPECT_EQ(experience.GetLevelIndex(points), index) << points;
    }
    EXPECT_EQ(experience.GetProgressBarData(35),
              (GameExperience::ProgressBarData{2, 5, 30, 35, 60}));
}

TEST(Experience, AddsUpCitiesRegionsAndTheLevelInPlay) {
    const auto store = [](Preferences& store) {
        store.SetInt("city", 3);
        store.SetString("level_1", R"({"isCompleted": true})");
        store.SetString("level_2", R"({"ruins": [{"id": 1, "pieces": [1, 1, 1]}]})");
    };
    Playground play("hamlet", {.laterLevels = {"hamlet"}, .store = store});
    // Three finished cities of two levels with 40 points each, then the finished first level, then
    // 7 points for the ruin begun in the second.
    EXPECT_EQ(play->experience->currentPoints, 3 * 80 + 40 + 7);
    // Points restored from a save are not a rise, so none is reported.
    EXPECT_THAT(play.Events("exp_level"), ElementsAre());

    play->saves->SetCity(INT_MAX);
    // The sum must stop at the largest int instead of overflowing.
    EXPECT_EQ(play->experience->CalculateCurrentPoints(), INT_MAX);
}

TEST(Experience, ARiseIsReportedAsksForARatingAndWakesItsTrees) {
    Playground play(
        R"({"template": "levels/flat", "children": [
        {"template": "worksites/trees/dead_oak", "position": [20, 0, 0],
         "components": {"Tree": {"requiredExperienceLevel": "data/experience#level3"}}}]})",
        {.config = R"({"rateUsLevel": "data/experience#level3", "rateUsShowDelay": 1})"});
    const SceneObject& popup = *play->ui->rateUsView->bg;
    const Tree& tree = *play.GetLocation().trees[0];

    // Reaches only the second level: it is reported, but the popup and the tree wait for the
    // third.
    play->experience->additionalPoints = 10;
    play.Run(3s);
    EXPECT_FALSE(popup.IsActive() || tree.wasReplacedByAliveTree);

    play->experience->additionalPoints = 30;
    // Longer than the configured delay of 1, so the popup has time to appear.
    play.Run(3s);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_TRUE(tree.wasReplacedByAliveTree);
    EXPECT_THAT(play.Events("exp_level"), ElementsAre(HasSubstr("2"), HasSubstr("3")));
}

}  // namespace
}  // namespace rebloom
