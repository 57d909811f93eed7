/*
 * Checks how followers take slots in the squad, walk to their formation points and turn to face a
 * goal. Slots are tested by attaching and detaching directly, joining by letting the player walk
 * past free characters. Walking is tested by letting time pass until the squad has settled. The
 * facing tests at the end mostly call CharacterOrientation without a game, so their angles can be
 * checked as plain arithmetic.
 */
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/residents/resident.h"
#include "tests/game/squad/squad_support.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

// Empty slots appear as null, so a comparison shows the gaps as well as the order.
std::vector<Character*> FirstSlots(const CharacterLeaderAbility& squad, int count) {
    std::vector<Character*> members;
    for (int slot = 0; slot < count; ++slot) {
        members.push_back(squad.MemberAt(slot));
    }
    return members;
}

TEST(Squad, FillsTheLowestSlotAndClosesGapsFromTheTop) {
    Playground play;
    CharacterLeaderAbility& squad = SquadOf(play);
    std::vector<Character*> w;
    for (int i = 0; i < 5; ++i) {
        w.push_back(&RecruitWorker(play, east * (2.0f + i)));
    }

    squad.DetachFollower(*w[1]->followerAbility, false);
    // Detaching a follower who has already left changes nothing: the count is 4, not 3.
    squad.DetachFollower(*w[1]->followerAbility, false);
    EXPECT_EQ(squad.joinedCharactersCount, 4);
    // Slot 1 is the lowest empty one, so the worker returns to its old place and the order is the
    // original one.
    squad.AttachFollower(*w[1]->followerAbility);
    EXPECT_EQ(FirstSlots(squad, 5), w);

    squad.DetachFollower(*w[0]->followerAbility, false);
    // The first call leaves slot 0 empty, and true here asks for the gaps to be closed. The member
    // in the highest slot, w[4], moves to 0 and then w[3] to 2, while w[1] keeps its slot.
    squad.DetachFollower(*w[2]->followerAbility, true);
    EXPECT_THAT(FirstSlots(squad, 5), ElementsAre(w[4], w[1], w[3], nullptr, nullptr));
    EXPECT_EQ(w[3]->followerAbility->positionIndex, 2);
}

TEST(Squad, PicksUpAFreeWorkerOnlyOnceThePlayerLetsGo) {
    Playground play(FlatWith(R"({"template": "squad/worker", "position": [1.2, 0, 6]})"));
    const Character& worker = play.Get<Character>("Worker");

    play.HoldStick(north);
    ASSERT_TRUE(play.RunUntil([&] { return play.Player().z > 8.0f; }));
    // The player has passed within about 1.2 of the worker, who turns to look but does not join
    // while the stick is held.
    EXPECT_FALSE(worker.Leader());
    EXPECT_LT(FacingError(worker, play.Player()), 45.0f);

    play.ReleaseStick();
    EXPECT_TRUE(play.RunUntil([&] { return worker.Leader(); }, 2s));
}

TEST(Squad, WhenFullLeavesAFreeResidentUntouched) {
    // One formation point means room for one follower, and the recruited worker takes it. The
    // player then waits 1.2 from the resident, who must be neither hired nor given a builder's
    // ability.
    Playground play(FlatWith(R"({"template": "squad/free_resident", "position": [0, 0, 11]})"),
                    {.config = R"({"squadFormationPoints": {"value": [[1, 0, 0]]}})"});
    RecruitWorker(play, south * 2.0f);
    ASSERT_TRUE(play.WalkTo(north * 9.8f));
    play.Run(1s);

    const Character& resident = play.Get<Character>("FreeResident");
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, 1);
    EXPECT_FALSE(resident.resident->wasHired);
    EXPECT_FALSE(resident.builderAbility);
}

TEST(Squad, KeepsAFollowerAtThePointItNamesAndAtTheLeaderWhenThereIsNoSuchPoint) {
    Playground play(FlatWith(R"({"template": "squad/worker", "position": [0, 0, -3],
                                 "components": {"CharacterFollowerAbility": {
                                     "alwaysUseFormationPoint": true, "formationPointIndex": 1}}})"),
                    {.config = R"({"squadFormationPoints": {"value": [[3, 0, 0], [-3, 0, 0]]}})"});
    Character& worker = play.Get<Character>("Worker");
    ASSERT_TRUE(play.RunUntil([&] { return worker.Leader(); }, 3s));
    play.Run(3s);
    // Slot and point are separate: the worker has slot 0 but stands at point 1, which is 3 to the
    // west.
    EXPECT_EQ(worker.followerAbility->positionIndex, 0);
    EXPECT_LT(FlatDistance(worker.Position(), play.Player() + west * 3.0f), 0.3f);

    // The valid indices are 0 and 1. With 2 an error is logged and the worker goes to the leader
    // itself.
    worker.followerAbility->formationPointIndex = 2;
    play.Run(3s);
    EXPECT_GT(play.TakeErrors(), 0);
    EXPECT_LT(FlatDistance(worker.Position(), play.Player()), 1.2f);
}

TEST(Squad, FollowsAroundAWallAndComesToRestFacingTheLeader) {
    // The wall spans x = -4 to 4 and the workers start behind it between -2.5 and 2.5, so a
    // straight path to the leader is blocked for all six.
    Playground play(FlatWith(R"({"layer": "Obstacle", "position": [0, 1, -5],
                                 "components": {"BoxCollider": {"size": [8, 2, 1]}}})"));
    std::vector<Character*> workers;
    for (int i = 0; i < 6; ++i) {
        workers.push_back(&RecruitWorker(play, {i - 2.5f, 0.0f, -8.0f}));
    }
    play.Steer(north, 1s);
    play.Run(5s);
    const Vec3 rest = workers.front()->Position();
    // One more second must not move the worker by even 0.01, which rules out jitter around its
    // place.
    play.Run(1s);

    EXPECT_LT(Distance(workers.front()->Position(), rest), 0.01f);
    for (const Character* worker : workers) {
        EXPECT_TRUE(worker->followerAbility->InLeaderRadius());
        EXPECT_LT(FacingError(*worker, play.Player()), 2.0f);
    }
}

TEST(Facing, FollowsTheStickAndStaysWhenThePlayerStops) {
    Playground play;
    play.Steer(south + west, 0.5s);
    play.Run(1s);
    // FacingError takes a point, so the direction of the stick is added to the player's position.
    EXPECT_LT(FacingError(play.GetPlayer(), play.Player() + south + west), 2.0f);
}

TEST(Facing, SlowsDownNearItsGoalAndNeverOvershoots) {
    const CharacterOrientation orientation{.turnSpeed = 720.0f, .fallOffAngle = 90.0f};
    // Beyond the fall-off angle of 90 the turn runs at full speed: 720 * 0.1 = 72, with the sign
    // of the angle. At 45 it is half of that, 36. Over a whole second it would be 360, so it is
    // cut to the 45 that remain.
    EXPECT_FLOAT_EQ(orientation.TurnStep(-180.0f, 0.1f), -72.0f);
    EXPECT_FLOAT_EQ(orientation.TurnStep(45.0f, 0.1f), 36.0f);
    EXPECT_FLOAT_EQ(orientation.TurnStep(45.0f, 1.0f), 45.0f);
    // A fall-off angle of 0 gives no turn at all, not a division by zero.
    EXPECT_EQ(CharacterOrientation{.fallOffAngle = 0.0f}.TurnStep(45.0f, 1.0f), 0.0f);
}

TEST(Facing, MeasuresTheTurnAfreshWhenTheModelTheGoalOrTheSideThatFacesChanges) {
    // One object answers all the rows in turn, so a value kept from an earlier row would show up
    // as a wrong angle. The second row repeats the first and must give the same result.
    CharacterOrientation orientation;
    const struct {
        Vec3 forward;
        Vec3 wanted;
        bool invert;
        float angle;
        float heading;
    } asked[] = {
        {axis::forward, axis::right, false, 90.0f, 0.0f},
        {axis::forward, axis::right, false, 90.0f, 0.0f},
        {axis::right, axis::right, false, 0.0f, 90.0f},
        {axis::right, axis::forward, false, -90.0f, 90.0f},
        {axis::right, axis::forward, true, 90.0f, 90.0f},
        {axis::right, axis::forward, false, -90.0f, 90.0f},
    };
    for (const auto& [forward, wanted, invert, angle, heading] : asked) {
        orientation.invert = invert;
        const auto bearing = orientation.BearingOf(forward, wanted);
        EXPECT_NEAR(bearing.angle, angle, 1e-3f) << angle;
        EXPECT_NEAR(bearing.heading, heading, 1e-3f) << heading;
    }
}

}  // namespace
}  // namespace rebloom
