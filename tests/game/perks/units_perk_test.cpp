/*
 * Plays the perks that lend units, the workers and the dogs, from the call to the departure, and
 * checks that none stay behind whatever interrupts them. Units come and go over several frames:
 * createdUnits fills up after the perk is taken, and GameExitPrevent has to be false again once
 * they are gone. Departures show in the number of characters and in references that turn null. The
 * last test turns to the spawner that looks for ground out of the camera's sight.
 */
#include "engine/canvas/text.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/core/levels.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/perks/out_of_screen_spawner.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "tests/game/perks/offers.h"

namespace rebloom {
namespace {

// Searches from the parent of the game object, so it counts the player and also units that have
// already left the squad. On the flat level with no units lent, the result is 1.
size_t CountCharacters(const Playground& play) {
    return play->Object().Parent()->FindAll<Character>().size();
}

// Dividing by the screen size gives a share between 0 and 1 on both axes for a point in view.
// Clamping leaves such a share as it is and changes any other: (1.2, 0.5) becomes (1, 0.5), no
// longer equals itself and counts as off screen.
bool IsOnScreen(const Playground& play, Vec3 point) {
    const View view = Camera::Main(play.GetScene())->GetView();
    const Vec2 share = Vec2(view.WorldToScreenPoint(point)) / view.ScreenSize();
    return share == glm::clamp(share, 0.0f, 1.0f);
}

TEST(WorkersPerk, IsIntroducedByItsRuinsAndLendsFiveWorkersWhoNeverSettle) {
    Playground play(LevelWith(SiteAt(2.0f)), WithPerk("goldWorkers", R"("triggeringType": "byEvent",
                                                                  "triggerByCleaningRuins": 1)"));
    WorkersPerk& perk = *play->perks->workersPerk;
    ASSERT_TRUE(play.RunUntil([&] { return perk.IsOffered(); }));
    // The language changes while the offer is already showing, and no frame runs before the check,
    // so the label has to follow the change at once.
    play->localization->SetLocalization("rus");
    EXPECT_EQ(perk.perkButton->workersTxt->GetText(), "Бригада x5");

    Take(play, perk);
    play.Run(1s);
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, 5);
    // Five characters have joined, yet none is found as a follower, which keeps the lent workers
    // from being settled.
    EXPECT_EQ(SquadOf(play).FindFirstFollower(), -1);
    play.Run(21s);
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, 0);
    EXPECT_EQ(CountCharacters(play), 1u);
}

TEST(WorkersPerk, EveryWorkerLeavesHoweverArrivalAndRemovalOverlap) {
    Playground play("flat", WithAllPerks());
    // The first use is free, so two skipits cover the second and the third.
    play.Resource("skipits").Set(2);
    WorkersPerk& perk = *play->perks->workersPerk;
    Take(play, perk);
    // After 0.3 s the workers are still being created, so this withdrawal has to catch those
    // already there as well as those yet to come.
    play.Run(0.3s);
    ASSERT_TRUE(perk.IsCreatingUnits());
    perk.Deactivate();
    play.Run(1s);
    EXPECT_EQ(CountCharacters(play), 1u);

    Take(play, perk);
    play.Run(3s);
    perk.Deactivate();
    perk.Activate();
    // A real tap would have to wait until the button has slid in, and the old workers could be
    // gone by then. Invoking the click directly makes the removal of one crew overlap with the
    // arrival of the next.
    perk.perkButton->button->button->onClick.Invoke();
    play.RunFrames(3);
    ASSERT_TRUE(perk.IsCreatingUnits() && perk.IsRemovingUnits());
    play.Run(2s);
    // Six are the player and the five new workers; the five old ones have left in the meantime.
    EXPECT_EQ(CountCharacters(play), 6u);
    play.Run(21s);
    EXPECT_EQ(CountCharacters(play), 1u);
    EXPECT_FALSE(play->perks->GameExitPrevent());
}

TEST(WorkersPerk, HoldsTheExitWhileWorkersArriveAndLeavesNoneOnTheMap) {
    Playground play("flat", WithAllPerks());
    const SceneObject& exit = play->ui->gameView->exitButton->Object();
    Take(play, *play->perks->workersPerk);
    // Three frames in, the workers are still arriving, so the tap on the exit must not start a
    // transition. The same tap works a second later.
    play.RunFrames(3);
    play.Tap(exit);
    EXPECT_FALSE(play->gameTransitions->IsSwitching());

    play.Run(1s);
    // The references are copied, so they can still be checked whatever the perk does with its own
    // list. They turn null when their characters are destroyed. The size is checked too, because
    // Each also holds for an empty list.
    const std::vector<Ref<Character>> workers = play->perks->workersPerk->createdUnits;
    play.Tap(exit);
    ASSERT_TRUE(play.RunUntil([&] { return !play->locations->loadedLocation; }));
    EXPECT_THAT(workers, testing::AllOf(testing::SizeIs(5), testing::Each(nullptr)));
}

TEST(UnitsPerk, LeavingWaitsForTheLastUnitHoweverLongThatTakes) {
    for (const bool byDevelopersJump : {false, true}) {
        Playground play("trapped_pair", WithAllPerks());
        DogPerk& perk = *play->perks->dogPerk;
        perk.dogsCount = 25;  // they take longer to leave than the loading bar to fill
        Take(play, perk);
        play.Run(3s);
        // There are two ways out, a jump to the level already being played and the transition to
        // the main menu. Both have to put off the unloading until the dogs are gone.
        if (byDevelopersJump) {
            play->gameTransitions->DevFromGameToLevel(*play->levels->current);
        } else {
            play->gameTransitions->ToMainMenuTransition();
        }
        ASSERT_TRUE(play.RunUntil([&] { return !play->locations->loadedLocation; }));
        EXPECT_FALSE(play->perks->GameExitPrevent());
    }
}

TEST(UnitsPerk, AWinSendsEveryLentUnitAway) {
    Playground play("trapped_pair", WithAllPerks());
    Take(play, *play->perks->workersPerk);
    Take(play, *play->perks->dogPerk);
    play.Run(1s);
    const std::vector<Ref<Character>> lent[] = {play->perks->workersPerk->createdUnits,
                                                play->perks->dogPerk->createdUnits};
    // The site is given its own save data in completed form, so the win can be started without
    // playing the level through.
    Site(play).SetSaveData(Site(play).GetSaveDataAsCompleted());
    ASSERT_TRUE(play->win->InitiateWin());
    play.Run(20s);
    for (const std::vector<Ref<Character>>& units : lent) {
        EXPECT_THAT(units,
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(nullptr)));
    }
    EXPECT_FALSE(play->perks->GameExitPrevent());
}

TEST(DogPerk, DogsRunInFromOutOfSightRescueAndRunOff) {
    Playground play("trapped_pair", WithAllPerks());
    const size_t people = CountCharacters(play);
    DogPerk& perk = *play->perks->dogPerk;
    Take(play, perk);
    // Stops as soon as the first dog exists, so the position checked below is close to where it
    // was spawned.
    ASSERT_TRUE(play.RunUntil([&] { return !perk.createdUnits.empty(); }));
    const Ref<Character> dog = perk.createdUnits[0];
    EXPECT_FALSE(IsOnScreen(play, dog->Position()));
    EXPECT_TRUE(play.RunUntil([&] { return play.GetLocation().CheckIfAllResidentsWasRescued(); }));
    // The residents are free while pieces are still left on the site, so the rescue does not
    // depend on clearing it all.
    EXPECT_FALSE(Site(play).IsAllPiecesCleared());

    Vec3 lastSeen{0.0f};
    ASSERT_TRUE(play.RunUntil([&] {
        // The reference turns null once the dog is destroyed, so its position is noted at each
        // poll while it lives. What remains is the last place it was seen, and that has to be off
        // screen.
        lastSeen = dog ? dog->Position() : lastSeen;
        return CountCharacters(play) == people;
    }));
    EXPECT_FALSE(IsOnScreen(play, lastSeen));
}

TEST(DogPerk, WithNoGroundOutOfSightDogsComeAndGoBesideThePlayer) {
    Playground play("trapped_pair", WithAllPerks());
    // With an empty layer mask the spawner's rays hit nothing, so it finds no ground out of sight
    // and the dogs have to appear near the player instead.
    play->outOfScreenSpawner->RaycastLayer = {};
    const size_t people = CountCharacters(play);
    DogPerk& perk = *play->perks->dogPerk;
    Take(play, perk);
    play.Run(0.5s);
    ASSERT_EQ(std::ssize(perk.createdUnits), perk.dogsCount);
    EXPECT_LT(Distance(perk.createdUnits.back()->Position(), play.Player()), 4.0f);

    // The dogs have nowhere out of sight to run to here either, so they must vanish within a
    // second and must not hold up the exit.
    perk.Deactivate();
    play.Run(1s);
    EXPECT_EQ(CountCharacters(play), people);
    EXPECT_FALSE(play->perks->GameExitPrevent());
}

TEST(DogPerk, BarksTwoSecondsAfterTheDogsAreCalledThoughTheyWereSentAwayBefore) {
    Playground play("trapped_pair", WithAllPerks());
    DogPerk& perk = *play->perks->dogPerk;
    const AudioSourcePool& bark = *play->gameAudio->dog;
    Take(play, perk);
    ASSERT_TRUE(play.RunUntil([&] { return perk.isApplied; }));
    play.Run(0.5s);
    perk.Deactivate();
    // The perk was applied 0.5 s before the withdrawal, so this reaches 1.9 s with no bark. The
    // next check allows 0.2 s more, which places the bark between 1.9 s and 2.1 s.
    play.Run(1.4s);
    EXPECT_EQ(bark.PlayingCount(), 0);
    EXPECT_TRUE(play.RunUntil([&] { return bark.PlayingCount() > 0; }, 0.2s));
}

TEST(OutOfScreenSpawner, MovesSampledGroundOntoTheMeshUnlessItLiesTooFarOff) {
    // The shipped spawner takes ground up to 0.4 off the mesh. Each case lays a slab over the
    // walkable floor: one of ground that the mesh leaves out, which the rays hit above the mesh,
    // or a walkable one of another layer, which they pass through to hit the floor below it.
    const struct {
        const char* layer;
        const char* area;
        float top;
        bool isNearMesh;
    } cases[] = {{"Ground", "ignored", 0.25f, true},
                 {"Default", "walkable", 0.25f, true},
                 {"Ground", "ignored", 0.6f, false}};
    for (const auto& [layer, area, top, isNearMesh] : cases) {
        // The box is 1 high and centred half a unit below top, so its upper face lies exactly at
        // top. For 0.25 the centre is at -0.25.
        Playground play(fmt::format(
            R"({{"template": "levels/flat", "children": [{{"layer": "{}", "components": {{
                  "BoxCollider": {{"center": [0, {}, 0], "size": [60, 1, 60]}},
                  "NavMeshModifier": {{"area": "{}"}}}}}}]}})",
            layer, top - 0.5f, area));
        const OutOfScreenSpawner& spawner = *play->outOfScreenSpawner;
        // The first list holds the ground as the rays hit it and the second holds the same ground
        // moved onto the mesh, so the first serves as the reference for the second.
        const std::vector<Vec3> ground = spawner.GetPositions(false);
        const std::vector<Vec3> positions = spawner.GetPositions(true);
        ASSERT_FALSE(ground.empty()) << layer << top;
        // At 0.6 the ground is further from the mesh than the 0.4 that the spawner accepts, so
        // each position has to be dropped.
        if (!isNearMesh) {
            EXPECT_THAT(positions, testing::IsEmpty()) << layer << top;
            continue;
        }
        // Equal sizes mean that no position was lost, and they make it valid to pair the two lists
        // by index below.
        ASSERT_EQ(positions.size(), ground.size()) << layer << top;
        float offMesh = 0.0f;
        float aside = 0.0f;  // of the ground that was hit
        for (size_t i = 0; i < positions.size(); ++i) {
            // A position already on the mesh comes back unchanged when sampled again, so the
            // distance between the two is its error. The flat distance to the ground that was hit
            // shows whether it also slid sideways. Only the largest of each is kept.
            const Vec3 onMesh =
                play.GetScene().Get<Navigation>().SamplePosition(positions[i], 1.0f).value();
            offMesh = std::max(offMesh, Distance(positions[i], onMesh));
            aside = std::max(aside, FlatDistance(positions[i], ground[i]));
        }
        EXPECT_LT(offMesh, 0.01f) << layer << top;
        EXPECT_LT(aside, 0.01f) << layer << top;
    }
}

}  // namespace
}  // namespace rebloom
