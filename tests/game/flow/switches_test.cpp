/*
 * Leads the game between level, map, next region and next city, and checks what a crossing keeps,
 * clears and reports. The tests complete the ruins from save data, ask Win to check the level, and
 * go on with the player's own buttons, as a rule after the running switch has ended. Some act in
 * the middle of a switch to show that a win or a death doesn't carry over it. The Win tests watch
 * the camera, lights, outline and colours.
 */
#include "engine/canvas/image.h"
#include "engine/ecs/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/outline_effect.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/city/cities.h"
#include "game/flow/location/locations.h"
#include "game/flow/win/game_player_death.h"
#include "game/squad/health/character_death.h"
#include "game/squad/residents/resident_components.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/menus/loading_screen.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/menus/player_death_view.h"
#include "game/ui/menus/tutorial_view.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/tree_health_bar.h"
#include "tests/game/flow/flow_support.h"
#include "tests/game/squad/squad_support.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Puts the completed state into the ruins in place, so no work has to be played. Declaring the win
// is left to a later Check.
void FinishEveryBuilding(Playground& play) {
    for (const Ref<Ruins>& ruins : play.GetLocation().ruins) {
        ruins->SetSaveData(ruins->GetSaveDataAsCompleted());
    }
}

// Two switches follow each other: the first ends with the win screen up, and its exit button
// starts the second.
void WinAndGoOn(Playground& play) {
    FinishEveryBuilding(play);
    ASSERT_TRUE(play->win->Check());
    FinishSwitch(play);
    play.Tap(play->ui->winView->exitButton->Object());
    FinishSwitch(play);
}

TEST(Switches, ATripToTheMapKeepsTheLevelAndDoubleTapsCountOnce) {
    Playground play("hamlet");
    play.Resource("wood").Add(7);
    for (const Ref<Button>& button :
         {play->ui->gameView->exitButton, play->ui->mainMenuView->playButton}) {
        play.Run(1s);
        play.Tap(button->Object());
        // The second press goes straight to the handler while the switch from the tap is under
        // way. A second crossing would show as an extra finish_level or start_level event.
        button->button->onClick.Invoke();
        FinishSwitch(play);
        // The two flags must differ: exactly one of map and level is loaded.
        EXPECT_NE(play->cities->loadedCity != nullptr, play->locations->loadedLocation != nullptr);
    }
    EXPECT_THAT(play.Events("finish_level"), ElementsAre(HasSubstr("Quit")));
    EXPECT_THAT(play.Events("start_level"), SizeIs(2));
    EXPECT_EQ(play.Resource("wood").Value(), 7);
}

TEST(Switches, AWinLeadsToTheNextRegionAndTheLastOneToTheNextCity) {
    Playground play("hamlet", {.laterLevels = {"fogged_yard"}});
    play.Resource("wood").Add(7);
    // Gives the game time to store the wood, so that its removal after the win can be seen.
    play.Run(5s);
    ASSERT_TRUE(play.Store().HasKey("resources_1"));

    WinAndGoOn(play);
    EXPECT_EQ(CurrentLevelId(play), 2);
    EXPECT_THAT(play.Store().GetString("level_1"), HasSubstr(R"("isCompleted":true)"));
    EXPECT_FALSE(play.Store().HasKey("resources_1"));
    EXPECT_EQ(play.Resource("wood").Value(), 0);

    WinAndGoOn(play);
    // The city has two levels, so the second win leads to level 1 of the next one. Progress is 0
    // there because the old record under the same key no longer applies.
    EXPECT_EQ(CurrentLevelId(play), 1);
    EXPECT_EQ(play.Store().GetInt("city"), 1);
    EXPECT_EQ(play.GetLocation().CalculateProgress(), 0.0f);
    EXPECT_THAT(play.Events("finish_level"), ElementsAre(HasSubstr("Win"), HasSubstr("Win")));
}

TEST(Switches, TheWinDealsEverybodyOutToTheHousesInTurn) {
    Playground play("hamlet");
    const Character& first = RecruitWorker(play, {1, 0, 0});
    const Character& second = RecruitWorker(play, {2, 0, 0});
    FinishEveryBuilding(play);
    ASSERT_TRUE(play->win->Check());
    EXPECT_FALSE(play->win->Check());
    play.RunFrames(10);

    const auto homeOf = [&](const Character& settler) {
        return play.GetWorld()
            .Get<components::ResidentSettlement>(settler.entityId)
            .building->GetRuins()
            .id;
    };
    // The two houses take settlers in turn, so the two workers end up apart. The hamlet's own two
    // residents are housed as well, which makes four.
    EXPECT_NE(homeOf(first), homeOf(second));
    EXPECT_EQ(play.GetWorld().Filter<components::ResidentSettlement>().Count(), 4);
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, 0);
}

TEST(Switches, WithNoHouseToSettleInTheWinGoesOn) {
    Playground play;
    RecruitWorker(play, {1, 0, 0});
    ASSERT_TRUE(play->win->Check());
    FinishSwitch(play);
    play.Tap(play->ui->winView->exitButton->Object());
}

TEST(Switches, ALevelFinishedWhileThePlayerLayDeadIsWonOnGettingUp) {
    Playground play("hamlet");
    // Takes the player away from Spawn, so that the distance checked below proves a return.
    play.Steer(east, 1s);
    play.GetPlayer().death->Kill();
    FinishEveryBuilding(play);
    EXPECT_FALSE(play->win->Check());

    play.Tap(play->ui->playerDeathView->tapToContinueButton->Object());
    EXPECT_LT(FlatDistance(play.Player(), play.Find("Spawn")), 0.5f);
    // The test calls no further Check: getting up brings the win by itself.
    EXPECT_THAT(play.Events("finish_level"), ElementsAre(HasSubstr("Win")));
}

TEST(Switches, NeitherAWinNorADeathOutlastsLeaving) {
    Playground play("hamlet", {.laterLevels = {"hamlet"}});
    play->gameTransitions->ToMainMenuTransition();
    FinishEveryBuilding(play);
    // The level is complete, but the switch under way keeps Check from declaring a win.
    EXPECT_FALSE(play->win->Check());
    play.GetPlayer().death->Kill();
    FinishSwitch(play);
    EXPECT_FALSE(play->playerDeath->isPlayerDead);
    EXPECT_FALSE(play->ui->playerDeathView->isShown);

    play.Tap(play->ui->mainMenuView->playButton->Object());
    FinishSwitch(play);
    // The win is reported after the quit, once the finished level has been entered again.
    EXPECT_THAT(play.Events("finish_level"), ElementsAre(HasSubstr("Quit"), HasSubstr("Win")));
}

TEST(Switches, LeavingTheLastFinishedRegionMovesTheMapOn) {
    Playground play("hamlet");
    play->gameTransitions->ToMainMenuTransition();
    FinishEveryBuilding(play);
    FinishSwitch(play);
    // The city's only region was finished on the way out, so the map counts the city as done and
    // drops its record.
    EXPECT_EQ(play.Store().GetInt("city"), 1);
    EXPECT_FALSE(play.Store().HasKey("level_1"));
    play.Tap(play->ui->mainMenuView->playButton->Object());
}

TEST(Switches, TheDevelopersJumpToTheSameLevelStartsItAfresh) {
    Playground play("hamlet");
    play.Resource("wood").Add(7);
    play->gameTransitions->DevFromGameToLevel(*play->levels->current);
    FinishSwitch(play);
    EXPECT_EQ(play.Resource("wood").Value(), 0);
    EXPECT_THAT(play.Events("finish_level"), ElementsAre(HasSubstr("dev")));
}

TEST(Switches, ALevelIsLeftOutOfSightAndNothingOfItStaysOnTheScreen) {
    Playground play("hamlet", {.laterLevels = {"hamlet"}});
    const LoadingScreen& screen = *play->ui->loadingScreen;
    const Image& fade = *screen.fadeInOutImage;
    play->gameTransitions->ToMainMenuTransition();
    play.Run(Duration(screen.fadeDuration / 2.0f));
    EXPECT_NEAR(fade.color.a, 0.5f, 0.1f);

    // The loading screen appears and goes away behind full black. In between the fade is clear,
    // and the screen itself hides the unloading.
    ASSERT_TRUE(play.RunUntil([&] { return screen.isShown; }));
    EXPECT_EQ(fade.color, colors::black);
    ASSERT_TRUE(play.RunUntil([&] { return !play->locations->loadedLocation; }));
    EXPECT_EQ(fade.color, colors::clear);
    EXPECT_GT(screen.progressBarFill->fillAmount, 0.9f);
    ASSERT_TRUE(play.RunUntil([&] { return !screen.isShown; }));
    EXPECT_EQ(fade.color, colors::black);

    FinishSwitch(play);
    EXPECT_FALSE(fade.Object().IsActive());
    EXPECT_TRUE(play->ui->tutorialView->tutorialFingerMover->isHidden);
}

TEST(Win, TheCameraPullsBackAndTheLightsRiseUntilTheNextLevel) {
    // The developers' jump leaves the won level without the exit button, so camera, lights and
    // title must be reset on that path as well.
    for (const bool byDevelopersJump : {false, true}) {
        Playground play("hamlet", {.laterLevels = {"hamlet"}});
        const Win::LightParameters& sun = play->win->lights.front();
        const auto cameraDistance = [&] {
            return Distance(Camera::Main(play.GetScene())->Position(), play.Player());
        };
        const float usualDistance = cameraDistance();
        FinishEveryBuilding(play);
        ASSERT_TRUE(play->win->Check());
        FinishSwitch(play);
        EXPECT_GT(cameraDistance(), 1.3f * usualDistance);
        EXPECT_GT(sun.light->intensity, sun.defaultIntensity);

        if (byDevelopersJump) {
            play->gameTransitions->DevFromGameToLevel(*play->levels->current);
        } else {
            play.Tap(play->ui->winView->exitButton->Object());
        }
        FinishSwitch(play);
        // The camera needs time to come back and may still be off by 2, while the light must be
        // exactly at its default.
        play.Run(3s);
        EXPECT_NEAR(cameraDistance(), usualDistance, 2.0f);
        EXPECT_EQ(sun.light->intensity, sun.defaultIntensity);
        EXPECT_TRUE(play->ui->winView->titleMover->isHidden);
    }
}

TEST(Win, StillPointsOutTheTreeBesideTheLeader) {
    Playground play("hamlet");
    const Tree& tree = *play.GetLocation().trees[1];
    play.GetPlayer().Teleport(tree.Position() + north * 2.2f);
    const TreeHealthBar& bar = *play->ui->treeHealthBarsView->playerTreeHealthBar;
    // Looks the outline up anew on each call; the wait below reads it only once the bar is active.
    const auto outline = [&] { return tree.Object().FindFirst<OutlineEffect>(); };
    ASSERT_TRUE(
        play.RunUntil([&] { return bar.Object().IsActive() && outline()->color.a > 0.5f; }));

    FinishEveryBuilding(play);
    ASSERT_TRUE(play->win->Check());
    FinishSwitch(play);
    ASSERT_FALSE(play->ui->winView->titleMover->isHidden);
    EXPECT_TRUE(bar.Object().IsActive());
    EXPECT_TRUE(outline()->IsEnabled());
    EXPECT_GT(outline()->color.a, 0.5f);
}

TEST(Win, ColoursDriftToTheLevelsProgressWithoutOvershooting) {
    Playground play("hamlet");
    const Win::MaterialParameters& ground = play->win->materials.front();
    // A copy, since the material's own colour changes below.
    const Color ash = *ground.material->color;
    Ruins& ruins = *play.GetLocation().ruins.front();
    ruins.SetSaveData(ruins.GetSaveDataAsCompleted());

    ASSERT_TRUE(play.RunUntil([&] { return ground.material->color != ash; }, 1s));
    // At the first change the drift has barely begun; a jump to the goal would be past 0.1.
    EXPECT_LT(ground.currentColorLocation, 0.1f);
    play.Run(5s);
    // One of two buildings is complete, so progress is 0.5. The exact comparison asks that the
    // colour has stopped right on its goal.
    EXPECT_EQ(ground.material->color, ground.mainColor(ground.colorCurve(0.5f)));
}

}  // namespace
}  // namespace rebloom
