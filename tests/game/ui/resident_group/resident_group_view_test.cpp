/*
 * Checks the offer to hire a resident group, paid with one skipit or one advertisement watched to
 * its end. The fixture puts the group at z = 6 and walks the player to 4.2, so each test starts
 * with the panel open. Results are read from the wallet, the events and the squad size.
 */
#include "game/ui/resident_group/resident_group_view.h"

#include "game/core/wallet/collectable_resource.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/services/ads/advertising.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "tests/game/squad/squad_support.h"
#include "tests/game/ui/screens.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct ResidentGroupViewTest : testing::Test {
    ResidentGroupViewTest() {
        play->advertising->bypass = true;
        play.WalkTo({0.0f, 0.0f, 4.2f});
        play.Run(0.5s);
    }

    // Lets two seconds pass before counting, because the hired residents do not join at the moment
    // of the tap.
    int SquadSizeSoon() {
        play.Run(2s);
        return SquadOf(play).joinedCharactersCount;
    }

    Playground play{FlatWith(R"({"template": "squad/resident_group", "position": [0, 0, 6]})")};
    // Both references are bound through play, so they must be declared after it.
    ResidentGroupView& view = *play->ui->residentGroupView;
    SceneObject& button = view.getResidentsButton->Object();
};

TEST_F(ResidentGroupViewTest, OneSkipitHiresTheWholeGroup) {
    play.Resource("skipits").Add(3);
    EXPECT_THAT(TextsOf(button), Contains("+3"));
    ExpectWholeOnEveryScreen(play, view.Object());
    play.Tap(button);
    // The second tap must not pay again: 3 - 1 leaves 2.
    play.Tap(button);
    EXPECT_EQ(play.Resource("skipits").Value(), 2);
    EXPECT_THAT(play.Events("skipits_use"), ElementsAre(HasSubstr("getFreeResidentsPack")));
    EXPECT_EQ(SquadSizeSoon(), 3);
    EXPECT_FALSE(TapPoint(button));
}

TEST_F(ResidentGroupViewTest, WithoutASkipitItTakesAnAdvertisementWatchedOut) {
    play->advertising->simulateRewardedSkip = true;
    play.Tap(button);
    EXPECT_EQ(SquadSizeSoon(), 0);

    play->advertising->simulateRewardedSkip = false;
    play.Tap(button);
    EXPECT_EQ(SquadSizeSoon(), 3);
}

TEST_F(ResidentGroupViewTest, GoesWhenThePlayerLeavesTheRingOrTheLevel) {
    play.Steer(south, 1s);
    EXPECT_TRUE(view.panelMover->isHidden);

    play.WalkTo({0.0f, 0.0f, 4.2f});
    ASSERT_FALSE(view.panelMover->isHidden);
    play->gameTransitions->ToMainMenuTransition();
    // The panel leaves during the transition and not within the call, hence the wait of up to 2 s.
    EXPECT_TRUE(play.RunUntil([&] { return view.panelMover->isHidden; }, 2s));
}

}  // namespace
}  // namespace rebloom
