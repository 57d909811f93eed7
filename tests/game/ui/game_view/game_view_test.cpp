/*
 * Drives the heads-up display as a player would see it: resource counters, level bar, health bar,
 * hazard warnings, the popup that pauses the game, and the pool of tree health bars. A test
 * changes the game's state or taps a control, runs long enough for the views to catch up, and then
 * reads texts, fill amounts and whether a control can be tapped. The layout test goes over several
 * screens in two languages.
 */
#include "game/ui/game_view/game_view.h"

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/clickable.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/window/input.h"
#include "game/core/experience/game_experience.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/squad/health/character_health.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/game_view/player_health_bar.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/root/progress_bar.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/worksites/trees/tree_health_bar.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

/// The figures of the counters on the screen, from the top down.
std::vector<std::string> ShownCounters(const Playground& play) {
    // Sorted by descending height, which gives the order from the top down. Two counters at
    // exactly the same height would overwrite each other.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const Text* text : ShownTexts(play.GetScene())) {
        if (text->Object().FindInParents<UICollectableResourceCounter>()) {
            byHeight[text->Position().y] = text->GetText();
        }
    }
    std::vector<std::string> figures;
    for (const auto& [height, figure] : byHeight) {
        figures.push_back(figure);
    }
    return figures;
}

TEST(GameView, CountersAppearAsTheirResourcesTurnUp) {
    Playground play;
    GameView& view = *play->ui->gameView;
    play.Run(1s);
    EXPECT_THAT(ShownCounters(play), ElementsAre("0"));
    EXPECT_FALSE(TapPoint(view.shopButton->Object()));

    // Added one at a time, with a second between them, so that the order of arrival differs from
    // the order on the screen: money comes last but stands on top, while bricks, which came before
    // wood, stand above it.
    for (const auto& [resource, amount] : {std::pair{"bricks", 4}, {"wood", 2}, {"money", 1500}}) {
        play.Resource(resource).Add(amount);
        play.Run(1s);
    }
    EXPECT_THAT(ShownCounters(play), ElementsAre("1.50K", "0", "4", "2"));
    EXPECT_TRUE(TapPoint(view.shopButton->Object()));
    EXPECT_FALSE(TapPoint(view.upgradesViewButton->Object()));

    // Hide(true) spares the money counter and Hide(false) does not. Planks that arrive meanwhile
    // must not bring up a counter until Show.
    view.Hide(true);
    play.Resource("planks").Add(9);
    play.Run(1s);
    EXPECT_THAT(ShownCounters(play), ElementsAre("1.50K"));
    view.Hide(false);
    play.Run(1s);
    EXPECT_THAT(ShownCounters(play), ElementsAre());

    view.Show();
    play.Run(1s);
    // The order is no longer that of arrival: wood (2) and planks (9) now stand above bricks (4).
    EXPECT_THAT(ShownCounters(play), ElementsAre("1.50K", "0", "2", "9", "4"));
}

TEST(GameView, TheLevelBarShowsExperienceAndStopsAtFull) {
    Playground play;
    const GameView& view = *play->ui->gameView;
    play.Run(1s);
    GameExperience& experience = *play->experience;
    // Brings the sum to 35 whatever the current points are.
    experience.additionalPoints = 35 - experience.currentPoints;
    play.Run(1s);
    EXPECT_EQ(view.levelProgress, 1.0f) << "a level without ruins is complete";
    EXPECT_EQ(view.regionNumberText->GetText(), "3");
    EXPECT_EQ(view.levelProgressBar->valueTxt->GetText(), "35/60");
    // The caption shows the total, but the bar only the share within the level, which runs from 30
    // to 60: 35 is 5 of 30.
    EXPECT_FLOAT_EQ(view.levelProgressBar->mask->fillAmount, 5.0f / 30.0f);

    experience.additionalPoints = 1'000'000;
    play.Run(1s);
    EXPECT_EQ(view.levelProgressBar->mask->fillAmount, 1.0f);
}

TEST(GameView, ShowsTheHarmOfTheGroundAndAnEmptyBarWithoutAPlayer) {
    Playground play(R"({"template": "levels/flat", "children": [
        {"template": "worksites/areas/frost", "components": {"TextureAreaDamage": {"damage": 3}}}]})");
    const GameView& view = *play->ui->gameView;
    const UIPlayerHealthBar& bar = *view.playerHealthBar;
    ASSERT_TRUE(play.RunUntil([&] { return play.GetPlayer().health->currentHealth == 97; }));
    // Gives the bar a chance to read the new health. The hit takes 3 of 100, hence 97 and a fill
    // of 0.97.
    play.RunFrames();
    EXPECT_EQ(bar.healthValueTxt->GetText(), "97/100");
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.97f);
    EXPECT_TRUE(view.Object().Find("Hazards/Frost")->IsActive());
    EXPECT_FALSE(view.Object().Find("Hazards/Infection")->IsActive());

    play.Tap(view.exitButton->Object());
    ASSERT_TRUE(play.RunUntil([&] { return !play->locations->loadedLocation; }));
    play.Run(1s);
    // The bar outlives the level, and without a player both figures are 0. The fill must then be 0
    // as well, not the outcome of dividing 0 by 0.
    EXPECT_EQ(bar.healthValueTxt->GetText(), "0/0");
    EXPECT_EQ(bar.fill->fillAmount, 0.0f);
    EXPECT_FALSE(view.Object().Find("Hazards/Frost")->IsActive());
}

TEST(GameView, TheSkipitsCounterOpensThePopupWhichPausesTheGame) {
    Playground play;
    const GameView& view = *play->ui->gameView;
    play.Resource("skipits").Add(1);
    // Switched on by hand, so that the check below shows that the tap put it away.
    view.skipitsCounterFinger->SetActive(true);
    play.Tap(view.skipitsCounter->Object());
    play.RunFrames(2);
    EXPECT_FALSE(view.skipitsCounterFinger->IsActive());
    EXPECT_EQ(play.GetScene().time.delta, 0.0f);

    // The popup has to settle while the game's own time stands still, or its close button could
    // not be tapped.
    play.Run(1s);
    play.Tap(play->ui->noSkipitsView->closeButton->Object());
    play.RunFrames(2);
    EXPECT_GT(play.GetScene().time.delta, 0.0f);
}

TEST(GameView, IsWholeOnEveryScreenInBothLanguages) {
    Playground play;
    GameView& view = *play->ui->gameView;
    // Large amounts bring the counters up with wide figures, the harder case for the layout.
    view.DevAddResources(999'999);
    view.upgradesViewButton->mover->Show();  // as in a level with headquarters
    for (const Vec2& screen : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960), Vec2(1920, 1080)}) {
        for (const char* language : {"eng", "rus"}) {
            play.GetInput().Resize(screen);
            play->localization->SetLocalization(language);
            play.Run(1s);
            EXPECT_THAT(OverflowingTexts(view.Object()), testing::IsEmpty());

            const auto controls = TappableControls(play.GetScene());
            // Without a minimum, the loop below would pass on a screen that shows no controls at
            // all.
            EXPECT_GE(controls.size(), 6u);
            for (const Clickable* control : controls) {
                const Rect box = control->Box().ScreenRect();
                // A box equals its intersection with the screen only if it lies wholly inside.
                EXPECT_EQ(box.Intersection({{}, screen}), box);
                EXPECT_GE(std::min(control->Box().Size().x, control->Box().Size().y), 120.0f);
                // Clear of the outline and of the rounded corners beside the caption.
                constexpr float margin = 12.0f;
                for (const Text* label : control->Object().FindAll<Text>()) {
                    // A button 120 wide leaves 120 - 2 * 12 = 96 for its label.
                    EXPECT_LE(label->Arranged().Size().x, control->Box().Size().x - 2 * margin)
                        << '"' << label->GetText() << "\" runs into its button's edge";
                }
            }
        }
    }
}

// GetTreeHealthBar hands out a bar that is off, but does not switch it on or reserve it, so a
// second call returns the same one. A bar counts as taken by its tree only once its object is
// active; setting treeEntityId is not enough.
TEST(TreeHealthBarsView, ReusesTheBarsThatAreOff) {
    Playground play;
    TreeHealthBarsView& view = *play->ui->treeHealthBarsView;
    const Entity tree = play.GetWorld().Create();
    TreeHealthBar& first = view.GetTreeHealthBar();
    first.treeEntityId = tree;
    EXPECT_FALSE(view.CheckIfTreeHasHealthBarAlready(tree, true));
    EXPECT_EQ(&view.GetTreeHealthBar(), &first);

    first.Object().SetActive(true);
    EXPECT_EQ(view.GetAlreadyActiveTreeHealthBarIndex(tree), 0);
    EXPECT_NE(&view.GetTreeHealthBar(), &first);
}

}  // namespace
}  // namespace rebloom
