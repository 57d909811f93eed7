/*
 * Checks what leads the player to the next goal: tutorial arrows that appear group by group, the
 * dotted line to the current arrow, the pins that wait at the screen's edge for targets out of
 * sight, and the labels that fade under the interface. Most tests play the "arrow_trail" level and
 * walk or teleport through it; others build a level around one work site. Where exact geometry
 * matters, a pin is moved by hand with a made-up camera and target, so that the expected pixels
 * can be worked out.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/window/input.h"
#include "game/core/experience/game_experience.h"
#include "game/flow/segments/location_segment.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/squad/health/character_health.h"
#include "game/ui/guidance/clear_of_interface.h"
#include "game/ui/guidance/guidance_components.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/off_screen_indicator_counter.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/guidance/tiled_image_line.h"
#include "game/ui/guidance/tutorial_arrow.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/widgets/ui_pulsation.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "tests/game/perks/offers.h"
#include "tests/game/squad/squad_support.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Arrows stay in the level while they are not shown, so finding one is not enough and IsShown
// decides. The names come in the order of the search.
std::vector<std::string> ShownArrows(const Playground& play) {
    std::vector<std::string> names;
    for (const TutorialArrow* arrow : play.GetLocation().Object().FindAll<TutorialArrow>()) {
        if (arrow->IsShown()) {
            names.push_back(arrow->Object().name);
        }
    }
    return names;
}

std::vector<TiledImageLineItem*> Dots(const Playground& play) {
    return play->pathFromPlayerToTutorialArrow->Object().FindAll<TiledImageLineItem>();
}

bool IsShown(const OffScreenIndicator& indicator) {
    return indicator.view->IsActive();
}

// The position of the pin's rect is the point that it marks, so it can be compared directly with a
// point on the screen.
Vec2 TipOf(const OffScreenIndicator& indicator) {
    return indicator.rect->Position();
}

// Each group waits before its arrow shows: the first is still missing after 1 s and there after
// 2.2 s. Reaching an arrow hides it and starts the wait for the next group that has one.
TEST(ArrowTrail, LeadsFromArrowToArrowPastAnEmptyGroupAndResumesAfterARestart) {
    Playground play("arrow_trail");
    play.Run(1s);
    EXPECT_THAT(ShownArrows(play), IsEmpty());
    play.Run(1.2s);
    EXPECT_THAT(ShownArrows(play), ElementsAre("First"));

    ASSERT_TRUE(play.WalkTo(play.Find("First")));
    EXPECT_THAT(ShownArrows(play), IsEmpty());
    // A missing key would give -1, so 0 shows that reaching the first arrow has been stored.
    EXPECT_EQ(play.Store().GetInt("tutorialArrowGroup_11", -1), 0);

    // The restart has to find the progress in the store, so it is flushed first.
    play.Store().Flush();
    play.Restart();
    play.Run(2.2s);  // not its own 9 s
    EXPECT_THAT(ShownArrows(play), ElementsAre("Second"));
    ASSERT_TRUE(play.WalkTo(play.Find("Second")));
    play.Run(2s);
    EXPECT_THAT(ShownArrows(play), ElementsAre("Third"));

    ASSERT_TRUE(play.WalkTo(play.Find("Third")));
    // Longer than the waits before, so that a missing arrow means a group held back and not one
    // that is merely late.
    play.Run(5s);
    EXPECT_THAT(ShownArrows(play), IsEmpty()) << "the last group needs experience";
    EXPECT_THAT(Dots(play), IsEmpty());
    play->experience->additionalPoints = 100000;
    play.Run(2.5s);
    EXPECT_THAT(ShownArrows(play), ElementsAre("Fourth"));
}

// The worker stands on the arrow from the start. For 3 s, long enough for the arrow to show, that
// must not count; once he belongs to the squad, two frames are enough without a step taken.
TEST(ArrowTrail, IsReachedByAFollowerButNotByAStranger) {
    Playground play("arrow_trail");
    Character& worker = play.GetScene().Instantiate(
        play->characters->freeWorkerPrefab, &play.GetLocation().Object(), play.Find("First"));
    worker.Init(*play->characters);
    play.Run(3s);
    EXPECT_THAT(ShownArrows(play), ElementsAre("First"));

    SquadOf(play).AttachFollower(*worker.followerAbility);
    play.RunFrames(2);
    EXPECT_TRUE(play.Get<TutorialArrow>("First").isTriggered);
}

TEST(DottedLine, SlidesEvenlyFromThePlayerToTheArrow) {
    Playground play("arrow_trail");
    TiledImageLine& line = *play->pathFromPlayerToTutorialArrow;
    line.spacing = 2.0f;
    line.slideSpeed = 0.5f;
    play.Run(3s);
    const auto dots = Dots(play);
    // A dot every 2 m makes 6 over 12 m, and the 5 gaps between them add up to 10 m.
    ASSERT_THAT(dots, SizeIs(6));  // over 12 m
    EXPECT_NEAR(dots[5]->Position().z - dots[0]->Position().z, 10.0f, 0.01f);
    const float before = dots[0]->Position().z;
    play.Run(0.5s);
    // The speed counts in spacings: 0.5 a second at 2 m each is 1 m/s, so 0.5 m in half a second.
    // A dot that has slid a whole spacing starts over, so the difference is wrapped: from 1.8 to
    // 0.3 is -1.5, which becomes 0.5.
    EXPECT_NEAR(Repeat(dots[0]->Position().z - before, 2.0f), 0.5f, 0.03f);

    // A spacing of 0 must not ask for endless dots. 120 over 12 m means one every 0.1 m.
    line.spacing = 0.0f;
    play.RunFrames();
    EXPECT_NEAR(Dots(play).size(), 120, 1);
    // With both ends on the same object the line has no length, and so no dots.
    line.startPointHandle = line.endPointHandle = play.Object("First");
    play.RunFrames();
    EXPECT_THAT(Dots(play), IsEmpty());
}

TEST(DottedLine, StillLeadsToTheArrowOnAWonLevel) {
    Playground play("arrow_trail");
    play.Run(3s);
    ASSERT_THAT(ShownArrows(play), ElementsAre("First"));
    ASSERT_THAT(Dots(play), testing::Not(IsEmpty()));

    ASSERT_TRUE(play->win->Check());
    // Waits until the title of the win view has come in, so that the arrow and its dots are
    // checked with that view up.
    ASSERT_TRUE(play.RunUntil([&] { return !play->ui->winView->titleMover->isHidden; }));
    EXPECT_THAT(ShownArrows(play), ElementsAre("First"));
    EXPECT_THAT(Dots(play), testing::Not(IsEmpty()));
}

TEST(Indicator, WaitsAtTheEdgeTowardItsTargetWhereverThatIs) {
    Playground play("arrow_trail");
    OffScreenIndicator& pin = *play.Get<TutorialArrow>("First").offScreenIndicator;
    const View camera(Vec3(0.0f), Yaw(0), {}, {540.0f, 960.0f});
    const Vec2 centre = camera.ScreenSize() / 2.0f;
    // The camera stands at the origin and looks along +z, and the tip may go 200 sideways and 400
    // up or down. The way to the target is stretched until it meets the first limit: (10, 80)
    // reaches 400 in height at 50 across, and (50, 50) reaches 200 in width at 200 up. A target
    // behind goes to the side where it lies; one straight behind, or at the camera itself, goes to
    // the bottom.
    const struct {
        Vec3 target;
        Vec2 tip;  // from the centre
    } cases[] = {
        {{0, 50, 10}, {0, 400}},    {{0, -50, 10}, {0, -400}}, {{-50, 0, 10}, {-200, 0}},
        {{50, 50, 10}, {200, 200}}, {{10, 80, 10}, {50, 400}}, {{5, 0, -10}, {200, 0}},
        {{0, 0, -10}, {0, -400}},   {{0, 0, 0}, {0, -400}},
    };
    SceneObject& target = play.GetScene().Create("Target");
    for (const auto& [position, tip] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", position.x, position.y, position.z));
        target.SetPosition(position);
        EXPECT_TRUE(pin.SetPosition(&target, camera, {200.0f, 400.0f}));
        EXPECT_LT(Distance(TipOf(pin), centre + tip), 0.1f);
        // At the edge the pin's right axis points outward, to the tip, while the top of the
        // picture faces the centre.
        EXPECT_LT(Angle(pin.rect->Object().Right(), Vec3(tip, 0.0f)), 0.1f);
        EXPECT_LT(Angle(pin.image->Object().Up(), Vec3(-tip, 0.0f)), 0.1f)
            << "the face turns with the pin, its top away from the tip";
    }

    // A target in sight is marked where it is, and the limits play no part.
    target.SetPosition({1.0f, 2.0f, 10.0f});  // in sight
    EXPECT_TRUE(pin.SetPosition(&target, camera, {200.0f, 400.0f}));
    EXPECT_LT(Distance(TipOf(pin), Vec2(camera.WorldToScreenPoint(target.Position()))), 0.1f);
    EXPECT_LT(Angle(pin.rect->Object().Right(), axis::down), 0.1f) << "it points down at it";
    EXPECT_LT(Angle(pin.image->Object().Up(), axis::up), 0.1f) << "with its face upright";
    // Without a target there is nothing to mark, which the return value tells the caller.
    EXPECT_FALSE(pin.SetPosition(nullptr, camera, centre));
}

TEST(Indicator, OfAnArrowShowsOnlyWhileItIsOutOfSightAndFollowsTheWindow) {
    Playground play("arrow_trail");
    const OffScreenIndicator& pin = *play.Get<TutorialArrow>("First").offScreenIndicator;
    play.Object("First").SetPosition(east * 28.0f);
    play.RunFrames(2);
    // The target is already out of sight, but its arrow has not appeared yet, so the pin has to
    // wait as well.
    EXPECT_FALSE(IsShown(pin));
    play.Run(2.2s);
    EXPECT_TRUE(IsShown(pin));
    // The margin is a share of the width, not a number of pixels: 526.5 of 540 here, and 877.5 of
    // 900 after the resize.
    EXPECT_NEAR(TipOf(pin).x, 540 * 0.975f, 0.5f);

    play.GetInput().Resize({900.0f, 1200.0f});
    play.RunFrames(2);
    EXPECT_NEAR(TipOf(pin).x, 900 * 0.975f, 0.5f);

    // Stops 6 m short of the arrow: near enough to see it, too far to reach it, so the arrow stays
    // while its pin goes.
    ASSERT_TRUE(play.WalkTo(east * 22.0f));
    play.Run(0.5s);
    EXPECT_THAT(ShownArrows(play), ElementsAre("First"));
    EXPECT_FALSE(IsShown(pin));
}

TEST(Indicator, SeesTheScreenUnderTheCountersAsAnyOtherPartOfIt) {
    Playground play("arrow_trail");
    play.Run(1s);
    OffScreenIndicator& pin = *play.Get<TutorialArrow>("First").offScreenIndicator;
    // No frame runs from here on, so the checks of IsShown see only what SetPosition does to the
    // view.
    pin.disableAlways = false;
    const View camera(Vec3(0.0f), Yaw(0), {}, {540.0f, 960.0f});
    const Vec2 centre = camera.ScreenSize() / 2.0f;
    const Rect counter = play.Get<RectTransform>("Materials/Rubble/Content").ScreenRect();
    SceneObject& target = play.GetScene().Create("Target");
    // The distance at which one unit of the world covers one pixel. An offset in pixels from the
    // centre can then serve as x and y of a target that appears at that very pixel.
    const float depthOfTheScreen = camera.WorldToScreenPoint({1.0f, 0.0f, 1.0f}).x - centre.x;

    target.SetPosition(Vec3(counter.Center() - centre, depthOfTheScreen));
    pin.SetPosition(&target, camera, centre);
    EXPECT_FALSE(IsShown(pin)) << "in sight under the counter";
    EXPECT_LT(Distance(TipOf(pin), counter.Center()), 0.5f);

    // The same x and y at a depth of 1 lie in the same direction on the screen, but far outside
    // it.
    target.SetPosition(Vec3(counter.Center() - centre, 1.0f));  // far beyond it, the same way
    pin.SetPosition(&target, camera, centre);
    EXPECT_TRUE(IsShown(pin));
    const Vec2 tip = TipOf(pin);
    EXPECT_NEAR(std::max(tip.x / 540.0f, tip.y / 960.0f), 1.0f, 0.001f) << "at the edge";
    // The tip must lie on the straight line from the centre through the counter, so the counter
    // has not pushed it aside.
    const Vec2 way = Normalized(counter.Center() - centre);
    EXPECT_LT(Distance(tip, centre + way * Distance(tip, centre)), 0.5f) << "past the counter";
}

TEST(Label, FadesWhileItHangsUnderACounterAndComesBackBesideIt) {
    // A trapped resident's call, and the sign over a locked part of the level.
    for (const char* path : {"squad/help_cloud", "levels/parts/segment_sign"}) {
        SCOPED_TRACE(path);
        Playground play("arrow_trail");
        play.Run(1s);
        SceneObject& world = play.GetLocation().Object();
        Content& content = play.GetScene().Get<Content>();
        SceneObject& label = play.GetScene().Instantiate(content.LoadTemplate(path), &world);
        const ClearOfInterface* fade = label.FindFirst<ClearOfInterface>();
        ASSERT_TRUE(fade);
        // Passes a fresh Inherited through the component, so the alpha that comes out is the
        // label's own fade and nothing from its parents.
        const auto alpha = [&] {
            Inherited inherited;
            fade->Pass(inherited);
            return inherited.alpha;
        };
        const View camera = Camera::Main(play.GetScene())->GetView();
        // Puts the label where the ray through the pixel meets the ground at y = 0. From a height
        // of 10, with a direction that falls 0.5 per unit, that is 20 units along the ray. The ray
        // must not be level, or the division fails.
        const auto hangAt = [&](Vec2 pixel) {
            const Ray ray = camera.ScreenPointToRay(pixel);
            label.SetPosition(ray.At(-ray.origin.y / ray.direction.y));
        };

        const Rect counter = play.Get<RectTransform>("Materials/Rubble/Content").ScreenRect();
        hangAt(counter.Center());
        play.Run(0.5s);
        EXPECT_EQ(alpha(), 0.0f) << "under the counter";
        hangAt(camera.ScreenSize() / 2.0f);
        play.RunFrames(2);
        EXPECT_GT(alpha(), 0.0f);
        EXPECT_LT(alpha(), 1.0f) << "it fades in, not at once";
        play.Run(0.5s);
        EXPECT_EQ(alpha(), 1.0f) << "in the open";

        hangAt({counter.max.x, counter.Center().y});  // clear of the level bar beside it
        play.Run(0.5s);
        ASSERT_EQ(alpha(), 0.0f);
        // The label stays where it is and the counter moves, so the cover has to be judged by
        // where the counter is now.
        play.Get<RectTransformMover>("Materials/Rubble/Content").Hide();
        play.Run(0.5s);
        EXPECT_EQ(alpha(), 1.0f) << "the counter has slid away";
    }
}

TEST(Label, FadesUnderEveryPartOfTheHeadsUpDisplayAlsoWhereItHangsOutOfItsPanel) {
    // A perk is on offer, and the player stands on frost until it hurts, so that its warning shows.
    Playground play(FlatWith(R"({"template": "worksites/areas/frost",
        "components": {"TextureAreaDamage": {"damage": 1}}})"),
                    WithPerk("dynamite", R"("triggeringType": "byEvent")"));
    play->perks->dynamitePerk->Activate();
    ASSERT_TRUE(play.RunUntil([&] { return play.GetPlayer().health->currentHealth < 100; }));
    play.RunFrames();
    // Asks about a box of 2 by 2 pixels around the point, small enough to tell a part from its
    // neighbours.
    const auto isCovered = [&](Vec2 pixel) {
        return play->offScreenIndicators->Covers({pixel - 1.0f, pixel + 1.0f});
    };
    // Where each part lies beyond the box of the panel that it belongs to, or belongs to none.
    const std::pair<const char*, Vec2> parts[] = {
        {"LevelBar/Badge", {0.1f, 0.5f}},
        {"HealthBar/Health/Icon", {0.5f, 0.02f}},
        {"PerksView/Buttons/Dynamite/Slider/Pulse/Medal/Caption", {0.5f, 0.1f}},
        {"PerksView/Buttons/Dynamite/Slider/Free/Tag", {0.5f, 0.95f}},
        {"Hazards/Frost", {0.5f, 0.5f}},
        {"MainMenuView/Column/Settings", {0.5f, 0.5f}},
    };
    // The pair is a share of the part's own box: {0.5, 0.02} is the middle of its width, just
    // inside one edge.
    for (const auto& [path, share] : parts) {
        EXPECT_TRUE(isCovered(play.Get<RectTransform>(path).ScreenRect().At(share))) << path;
    }
    // Guards against a Covers that says yes to everything.
    EXPECT_FALSE(isCovered(play.GetInput().ScreenSize() / 2.0f));
}

// The site is looked up again at each use because the restart builds the level anew, and a
// reference from before it would no longer hold.
TEST(Indicator, MarksAPlotUntilItsHouseStandsAlsoAfterARestart) {
    Playground play(LevelWith(SiteAt(15.0f)));
    EXPECT_FALSE(Site(play).offScreenIndicator);
    // The pieces go first and FinishCleaning follows, which turns the ruins into a plot without
    // the work of clearing them.
    for (const Ref<RuinsPiece>& piece : Site(play).pieces) {
        piece->ClearImmediate();
    }
    Site(play).FinishCleaning();
    ASSERT_TRUE(play.RunUntil([&] { return !!Site(play).offScreenIndicator; }, 5s));

    play->saves->SaveLevel();
    play.Restart();
    ASSERT_TRUE(Site(play).offScreenIndicator);
    EXPECT_TRUE(IsShown(*Site(play).offScreenIndicator));

    play.Resource("rubble").Add(1000);
    play.Resource("wood").Add(1000);
    play.GetPlayer().Teleport(Site(play).Position() + south * 4.5f);
    ASSERT_TRUE(play.RunUntil([&] { return Site(play).IsBuildingFinished(); }));
    play.RunFrames(2);
    EXPECT_FALSE(Site(play).offScreenIndicator);
    // The pin must leave the shared list too, not just the site's own reference.
    EXPECT_THAT(play->offScreenIndicators->createdIndicators, IsEmpty());
}

TEST(Indicator, OfAnExchangerWaitsForItsSegmentAndOutlivesConstruction) {
    Playground play(
        LevelWith(SiteAt(15.0f, R"("buildingPrefab": "worksites/buildings/sawmill")") +
                  R"(, {"template": "levels/parts/segment", "name": "Fog", "position": [0, 0, 15],
              "components": {"LocationSegment": {"requiredLevel": "data/experience#level9"}}})"));
    // Held through the whole test, so the later checks are about this same pin and not a new one
    // made after construction.
    const Ref<OffScreenIndicator> pin = Site(play).offScreenIndicator;
    EXPECT_FALSE(IsShown(*pin));
    // The segment asks for a level that the player lacks, so it is opened by hand.
    play.Get<LocationSegment>("Fog").HideImmediate();
    SkipToPlot(Site(play));
    play.GetPlayer().Teleport(Site(play).Position() + south * 4.5f);
    play.Run(1s);
    EXPECT_TRUE(IsShown(*pin));

    play.Resource("rubble").Add(1000);
    play.Resource("wood").Add(1000);
    ASSERT_TRUE(play.RunUntil([&] { return Site(play).IsBuildingFinished(); }));
    play.RunFrames(2);
    // The player stands next to the finished building, so the pin is off but still exists. The
    // teleport away brings it back.
    EXPECT_FALSE(IsShown(*pin));
    play.GetPlayer().Teleport(south * 25.0f);
    play.Run(2s);
    EXPECT_TRUE(IsShown(*pin));
}

TEST(Indicator, OfTheHeadquartersCountsAndPulsesFromThreeOn) {
    Playground play(
        LevelWith(SiteAt(15.0f, R"("buildingPrefab": "worksites/buildings/town_hall")")));
    OffScreenIndicator& pin = *Site(play).offScreenIndicator;
    EXPECT_TRUE(pin.isHeadquarterIndicator);
    pin.isHeadquarterIndicator = false;  // so that only the test writes its counter
    OffScreenIndicatorCounter& counter = *pin.counter;
    // 2 is shown without a pulse and 3 with one. 0 comes last to prove that the pulse stops again
    // and the figure is hidden, though its text is still written.
    for (const int value : {2, 3, 0}) {
        counter.currentValue = value;
        play.RunFrames();
        EXPECT_EQ(counter.valueText->Object().IsActive(), value > 0);
        EXPECT_EQ(counter.valueText->GetText(), std::to_string(value));
        EXPECT_EQ(counter.pulsation->amplitudeScale > 0.0f, value == 3);
    }
}

TEST(Guidance, LeavesWithTheDogAndWithTheLevel) {
    Playground play("arrow_trail");
    // A reference to the live list, so the later checks see pins come and go. The dog adds a fifth
    // to the four that remain without it.
    const auto& indicators = play->offScreenIndicators->createdIndicators;
    play->characters->CreateUnlimitedDog();
    EXPECT_THAT(indicators, SizeIs(5));
    play->characters->RemoveUnlimitedDog();
    play.Run(3s);
    EXPECT_THAT(indicators, SizeIs(4));

    play->gameTransitions->ToMainMenuTransition();
    ASSERT_TRUE(play.RunUntil([&] { return !play->gameTransitions->IsSwitching(); }));
    EXPECT_EQ(play->offScreenIndicators->canvas->Object().ChildCount(), 0);
    EXPECT_THAT(Dots(play), IsEmpty());
    // The entities have to go as well as the objects, or they would carry over into the next
    // level.
    EXPECT_EQ(play.GetWorld().Filter<components::OffScreenIndicator>().Count(), 0);
    EXPECT_EQ(play.GetWorld().Filter<components::TutorialArrow>().Count(), 0);
    EXPECT_EQ(play.GetWorld().Filter<components::TutorialArrowGroup>().Count(), 0);
}

}  // namespace
}  // namespace rebloom
