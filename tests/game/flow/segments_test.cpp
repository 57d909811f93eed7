/*
 * Plays a fogged level to see how a locked segment and the outer borders hold the player back,
 * show themselves as the player comes near, and give way. The tests teleport or steer the player,
 * or add experience points, and then follow opacity, walkable ground, the camera's lean and the
 * work pause. The border tests go on through a win and a change of language.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/navigation/navigation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/experience/game_experience.h"
#include "game/core/work_pause.h"
#include "game/flow/segments/location_borders.h"
#include "game/flow/segments/location_segment.h"
#include "game/flow/win/win.h"
#include "game/squad/characters/character.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menus/win_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

// The segment spans x -10..10 and z -25..-5, and opens at 10 points. The borders lie at 25.

TEST(Segment, WallsItsAreaOffAndSaysWhyAsThePlayerComesNear) {
    Playground play("fogged_yard");
    const LocationSegment& segment = play.Get<LocationSegment>("Segment");
    const CanvasGroup& label = *segment.labels.at(0)->requredLevelLabelCanvasGroup;
    EXPECT_EQ(label.alpha, 0.0f);

    play.GetPlayer().Teleport({0, 0, -3});
    play.RunFrames(3);
    // At z -3 the player is 2 short of the segment's edge, where the label is halfway in.
    EXPECT_NEAR(label.alpha, 0.5f, 0.01f);

    play.Steer(south, 2s);
    EXPECT_GT(play.Player().z, -5.0f);
    // Height plays no part and the edge itself counts as inside: x 10 is in, 10.1 is out.
    EXPECT_TRUE(segment.IsPointInsideTriangles({10, 3, -7}));
    EXPECT_FALSE(segment.IsPointInsideTriangles({10.1f, 0, -7}));
}

TEST(Segment, OpensOnceWhileWorkWaitsForTheCamera) {
    Playground play("fogged_yard");
    const LocationSegment& segment = play.Get<LocationSegment>("Segment");
    const auto isWalkable = [&] {
        // Looks for ground within 0.3 of the segment's edge, which is found only once the segment
        // is open.
        return play.GetScene().Get<Navigation>().SamplePosition({0, 0, -5}, 0.3f).has_value();
    };
    EXPECT_FALSE(isWalkable());

    play->experience->additionalPoints = 10;
    // Work is paused while the camera leans fully to the segment. When the pause ends, the fog has
    // stopped and the lean is back at 0.
    ASSERT_TRUE(play.RunUntil([&] { return segment.cameraPositionInfluence == 1.0f; }, 3s));
    EXPECT_TRUE(IsWorkPaused(play.GetGame()));
    EXPECT_TRUE(segment.fogCanvasGroup->IsRunning());

    ASSERT_TRUE(play.RunUntil([&] { return !IsWorkPaused(play.GetGame()); }, 5s));
    EXPECT_FALSE(segment.fogCanvasGroup->IsRunning());
    EXPECT_EQ(segment.cameraPositionInfluence, 0.0f);
    EXPECT_TRUE(isWalkable());
    EXPECT_TRUE(play.WalkTo({0, 0, -12}));
    // Walking into the open segment doesn't start the opening again.
    EXPECT_FALSE(IsWorkPaused(play.GetGame()));
}

TEST(Segment, LeadsItsVolumeFromItsNearnessToItsOwnOpacityAsTheCameraLeansToIt) {
    Playground play("fogged_yard");
    const LocationSegment& segment = play.Get<LocationSegment>("Segment");
    const MeshRenderer& volume = *segment.gradientCubeMeshRenderer;
    const float volumeAlpha = volume.GetMaterial()->color->a;
    // Keeps the two expected values below further apart than their tolerance of 0.01. At 0.95 they
    // would be 0.475 while locked and 0.5 on opening.
    ASSERT_LT(volumeAlpha, 0.95f);
    // This is the renderer's own colour; the material's opacity is the goal that it reaches at the
    // end.
    const auto alpha = [&] { return volume.properties.color->a; };
    play.GetPlayer().Teleport({0, 0, -3});
    play.RunFrames(3);
    EXPECT_NEAR(alpha(), 0.5f * volumeAlpha, 0.01f);

    play->experience->additionalPoints = 10;
    ASSERT_TRUE(play.RunUntil([&] { return segment.isUnlocked; }, 1s));
    EXPECT_NEAR(alpha(), 0.5f, 0.01f);
    ASSERT_TRUE(play.RunUntil([&] { return segment.cameraPositionInfluence == 1.0f; }, 3s));
    EXPECT_NEAR(alpha(), volumeAlpha, 1e-4f);
}

TEST(Segment, OneThatIsReachedAlreadyIsOpenWhenTheLevelStarts) {
    Playground play("fogged_yard", {.sceneOverrides = R"({"Core": {"components":
                                        {"GameExperience": {"additionalPoints": 10}}}})"});

    EXPECT_TRUE(play.Get<LocationSegment>("Segment").isUnlocked);
    // The points were there before the start, so a pause within these two seconds would mean that
    // the opening was played after all.
    EXPECT_FALSE(play.RunUntil([&] { return IsWorkPaused(play.GetGame()); }, 2s));
}

TEST(Borders, ShowAndStopThePlayerAtTheEdge) {
    Playground play("fogged_yard");
    const LocationBorders& borders = play.Get<LocationBorders>("Borders");
    EXPECT_EQ(borders.planes.at(4)->image->color.a, 0.0f);

    play.Steer(north, 7s);
    EXPECT_NEAR(play.Player().z, 24.5f, 0.5f);
    EXPECT_GT(borders.planes.at(4)->image->color.a, 0.9f);
    EXPECT_GT(borders.levelNumberCG->alpha, 0.9f);
}

TEST(Borders, StayShownByTheLeadersWayOnAWonLevelAndTheCrossingStartsFromThere) {
    Playground play("fogged_yard");
    const LocationBorders& borders = play.Get<LocationBorders>("Borders");
    const auto wallAlpha = [&] { return borders.planes.at(4)->image->color.a; };
    play.Steer(north, 7s);
    ASSERT_GT(wallAlpha(), 0.9f);

    ASSERT_TRUE(play->win->Check());
    ASSERT_TRUE(play.RunUntil([&] { return !play->ui->winView->titleMover->isHidden; }));
    EXPECT_GT(wallAlpha(), 0.9f);
    EXPECT_GT(borders.levelNumberCG->alpha, 0.9f);

    play.Tap(play->ui->winView->exitButton->Object());
    play.RunFrames(2);
    // The borders are switched off with their last opacity still in place, and the crossing begins
    // from that.
    EXPECT_FALSE(borders.IsEnabled());
    EXPECT_GT(wallAlpha(), 0.9f);
    EXPECT_GT(borders.levelNumberCG->alpha, 0.9f);
}

TEST(Borders, TheirSignsFollowTheLanguage) {
    Playground play("fogged_yard");
    play->localization->SetLocalization("rus");

    EXPECT_EQ(play.Get<Text>("Segment").GetText(), play->localization->GetText("3", 2));
    EXPECT_EQ(play.Get<Text>("Borders").GetText(), play->localization->GetText("66", 2));
    // Two equal texts could both lack the number; this makes sure that the argument 2 was put in.
    EXPECT_THAT(play.Get<Text>("Segment").GetText(), testing::HasSubstr("2"));
    EXPECT_THAT(play.Get<Text>("Borders").GetText(), testing::HasSubstr("2"));
}

}  // namespace
}  // namespace rebloom
