/*
 * Follows residents from lying under ruins, through rescue and joining the player's squad, to
 * settling in the finished house, and checks what a save and restart keep of that. Most tests
 * build a small level from JSON, move the player or recruit a dog, and then wait for a flag such
 * as isRescued, wasReleased or wasInhabited. A move into a house is over when the
 * ResidentSettlement component leaves the resident's entity, so the final positions are read only
 * after that. The last tests cover groups of residents who stand in a ring until they are
 * rewarded.
 */
#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/game_layers.h"
#include "game/core/saves/saves.h"
#include "game/flow/segments/location_segment.h"
#include "game/flow/win/win.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/leader/character_layer_control.h"
#include "game/squad/rescue/character_rescue_ability.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_components.h"
#include "game/squad/residents/resident_group.h"
#include "game/squad/residents/resident_help_cloud.h"
#include "game/ui/localization/localization_manager.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"
#include "tests/game/squad/squad_support.h"

namespace rebloom {
namespace {

/// Ada lies under the nearer of a site's two pieces and Ben under the farther. Its house takes one.
class Trapped : public testing::Test {
protected:
    // Looked up anew on each call, so a test can go on using it after play.Restart().
    Resident& Ada() const { return play.Get<Resident>("Ada"); }
    Resident& Ben() const { return play.Get<Resident>("Ben"); }

    /// Sets a dog down within reach of Ada alone, and waits until it has her.
    Character& GrabAda() {
        Character& dog = RecruitDog(play, north * 3.0f);
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
        // return void.
        EXPECT_TRUE(play.RunUntil([&] { return Ada().isRescued; }, 5s));
        return dog;
    }

    Playground play{"trapped_pair"};
};

TEST_F(Trapped, TypeTheirCallLetterByLetterAndStartAgain) {
    play->localization->SetLocalization("rus");
    const Text& text = *Ada().helpCloud->text;
    ASSERT_TRUE(play.RunUntil([&] { return text.GetText() == "Спасите!"; }));
    // Once the whole word has been shown, the text goes blank and grows by one letter at a time. A
    // Cyrillic letter takes two bytes in UTF-8, so cutting the word by bytes would show half a
    // letter between these steps.
    for (const char* step : {"", "С", "Сп"}) {
        // A copy, because the wait below compares it with the text as it changes.
        const std::string before = text.GetText();
        ASSERT_TRUE(play.RunUntil([&] { return text.GetText() != before; }));
        EXPECT_EQ(text.GetText(), step);
    }
}

TEST_F(Trapped, JoinAsWorkersOnceUncoveredAndMoveIntoTheFinishedHouse) {
    // No dog takes part here: the player walks up to the site, and Ada is released while Ben,
    // under the farther piece, is not.
    ASSERT_TRUE(play.WalkTo(north * 9.0f));
    ASSERT_TRUE(play.RunUntil([&] { return Ada().wasReleased; }));
    EXPECT_FALSE(Ben().wasReleased);
    EXPECT_TRUE(Ada().character->Leader());
    EXPECT_TRUE(Ada().character->woodminerAbility->axe);
    EXPECT_FALSE(Ada().helpCloud->Object().IsActive());

    const Ruins& site = play.Get<Ruins>("Site");
    ASSERT_TRUE(play.RunUntil([&] { return site.IsBuildingFinished(); }));
    // The house has room for one, so Ada settles and Ben stays a worker. He then holds place 0 of
    // the squad, which her leaving must not keep empty.
    EXPECT_TRUE(Ada().wasInhabited);
    EXPECT_FALSE(Ben().wasInhabited);
    EXPECT_EQ(SquadOf(play).MemberAt(0), Ben().character.Get());

    const Entity ada = Ada().character->entityId;
    // Being marked as inhabited comes before the walk. The component stays on her entity until she
    // has gone along the path, and only then is her place compared with its last point.
    ASSERT_TRUE(play.RunUntil(
        [&] { return !play.GetWorld().Has<components::ResidentSettlement>(ada); }, 10s));
    play.Run(0.5s);
    EXPECT_LT(FlatDistance(Ada().Position(), site.GetBuilding()->residentsPath.back()->Position()),
              0.2f);
    EXPECT_TRUE(Ada().character->modelRootTransform->Object().IsActive());

    play->saves->SaveLevel();
    // After loading, the settled Ada is not shown at all, while Ben has to find his way back to
    // the leader.
    play.Restart();
    EXPECT_FALSE(Ada().Object().IsActive());
    EXPECT_TRUE(play.RunUntil([&] { return Ben().character->Leader(); }, 3s));
}

TEST_F(Trapped, AreDraggedOutBackwardsAndFreedBeyondTheBorder) {
    const Character& dog = GrabAda();
    play.Run(0.6s);
    // The dog faces the site and Ada while it pulls her away from them, so it must be moving
    // backwards.
    EXPECT_LT(FacingError(dog, play.Find("Site")), 15.0f);
    EXPECT_LT(FacingError(dog, Ada().Position()), 15.0f);
    EXPECT_FALSE(Ada().wasReleased);

    ASSERT_TRUE(play.RunUntil([&] { return Ada().wasReleased; }, 5s));
    EXPECT_LT(Ada().Position().z, 11.0f);
    EXPECT_TRUE(Ada().character->Leader());
    // The inverted orientation belongs to the dragging and has to end with it, or the dog would go
    // on running backwards.
    EXPECT_FALSE(dog.characterOrientation.invert);
}

TEST_F(Trapped, GoBackUnderTheRuinsWhenTheirRescuerLeaves) {
    const Vec3 bed = Ada().Position();
    Character& dog = GrabAda();
    play.Run(0.6s);
    // The dog leaves in the middle of the drag. Within 0.2 seconds Ada has to be back where she
    // lay, with her call for help showing again.
    dog.LeaveSquad(true);
    play.Run(0.2s);
    EXPECT_LT(Distance(Ada().Position(), bed), 0.05f);
    EXPECT_TRUE(Ada().helpCloud->Object().IsActive());

    GrabAda();
}

TEST_F(Trapped, StayFreedInEverySaveAfterARestart) {
    GrabAda();
    ASSERT_TRUE(play.RunUntil([&] { return Ada().wasReleased; }, 5s));
    // The second round saves a state that was itself loaded, so the release has to survive being
    // read and written again, not just the first save.
    for (int session = 0; session < 2; ++session) {
        play->saves->SaveLevel();
        play.Restart();
        EXPECT_TRUE(Ada().GetSaveData().wasReleased);
        EXPECT_FALSE(Ada().IsTrapped());
        EXPECT_LT(Distance(Ada().Position(), play.Player()), 3.0f);
        // Her default layer must be that of ordinary characters after loading too, not the one she
        // had while trapped.
        EXPECT_EQ(Ada().character->layerControl->defaultLayer, play->layers->characterLayer);
    }
}

TEST(Residents, NeedNoPosesOrSkinsToChooseFrom) {
    // The playground is handed over before the level is ready, so that the list of skins is
    // already empty while the level comes up.
    Playground play("trapped_pair", {.waitsForLevel = false});
    play->skins->residentSkins.clear();
    ASSERT_TRUE(play.RunUntil([&] { return play->win->allow; }));
    Resident& ada = play.Get<Resident>("Ada");
    ada.initialAnimations.clear();
    ada.rescuedAnimations.clear();
    // Called by hand with both lists empty, since choosing an element from an empty list is the
    // case under test. The rescue below then has to run to its end as usual.
    ada.SetInitialAnimation(true);

    RecruitDog(play, north * 3.0f);
    ASSERT_TRUE(play.RunUntil([&] { return ada.wasReleased; }, 10s));
    EXPECT_TRUE(ada.character->woodminerAbility->axe);
}

TEST(Residents, InALockedSegmentDrawNoRescuerUntilItOpens) {
    Playground play(R"({"template": "levels/trapped_pair", "children":
        [{"template": "levels/parts/segment", "position": [0, 0, 18]}]})");
    const Character& dog = RecruitDog(play, north * 3.0f);
    // The dog has two seconds in which it could set off for Ada, and must stay with the player
    // while the segment is closed.
    play.Run(2s);
    EXPECT_LT(Distance(dog.Position(), play.Player()), 4.0f);

    play.Get<LocationSegment>("Segment").HideImmediate();
    ASSERT_TRUE(play.WalkTo(north * 6.0f));
    EXPECT_TRUE(play.RunUntil([&] { return play.Get<Resident>("Ada").isRescued; }, 5s));
}

TEST(Residents, ComeBackApartAfterARestartAndAllJoinAgain) {
    constexpr int count = 24;
    std::vector<std::string> places;
    for (int i = 0; i < count; ++i) {
        // Places are two units apart along x: 2 * i - 24 runs from -24 for the first to 22 for the
        // last.
        places.push_back(fmt::format("[{}, 0, 20]", 2 * i - count));
    }
    Playground play(FlatWith(fmt::format(R"({{"template": "squad/free_resident", "copies": [{}]}})",
                                         fmt::join(places, ","))));
    Location& level = play.GetLocation();
    Location::SaveData record;
    // Only wasHired is given, so the other fields of each of the 24 records keep their defaults.
    record.residents.assign(count, {.wasHired = true});
    level.SetSaveData(record);

    const std::vector<Resident*> residents = level.Object().FindAll<Resident>();
    play.RunFrames();
    for (int i = 1; i < count; ++i) {
        // Each is measured against the first one, so a crowd put back on a single spot would fail
        // at once.
        EXPECT_GT(Distance(residents[i]->Position(), residents[0]->Position()), 0.9f);
    }
    EXPECT_TRUE(play.RunUntil([&] { return SquadOf(play).joinedCharactersCount == count; }, 10s));
}

// The ruins list Ben, Cy, Ada, while the scene has them as Ada, Ben, Cy both by child order and
// from left to right. The squad's order therefore shows which of these was followed.
TEST(Residents, FreedTogetherTakeTheirSquadPlacesInTheOrderTheirRuinsListsThem) {
    // None of them lies under the one piece, so all are free on the first frame.
    Playground play(FlatWith(R"(
        {"name": "Site", "template": "worksites/ruins", "position": [0, 0, 8],
         "components": {"Ruins": {"id": 1, "residents": ["Ben", "Cy", "Ada"]}},
         "overrides": {"Heap": {"children": [
             {"template": "worksites/pieces/rocks", "copies": [[0, 0, -2]]}]}},
         "children": [
             {"name": "Ada", "template": "squad/resident", "position": [-1.6, 0, 1.5]},
             {"name": "Ben", "template": "squad/resident", "position": [0, 0, 1.5]},
             {"name": "Cy", "template": "squad/resident", "position": [1.6, 0, 1.5]}]})"));
    play.RunFrames();
    std::vector<std::string> places;
    for (int slot = 0; slot < 3; ++slot) {
        const Character* member = SquadOf(play).MemberAt(slot);
        // An empty slot gives a null member, which is written as a name so that a failure prints
        // the whole order.
        places.push_back(member ? member->Object().name : "nobody");
    }
    EXPECT_EQ(places, (std::vector<std::string>{"Ben", "Cy", "Ada"}));
}

// Three residents share one path and one last point. Each round has a playground of its own, so
// nothing settled in the first carries over to the second.
TEST(Residents, MoveIntoTheirHouseTogetherWithoutHoldingEachOtherUpOnTheWay) {
    // The walk ends inside the house, past its wall, or in a yard beside the gate, where nothing
    // but the other settlers stands in the way.
    for (const bool intoTheYard : {false, true}) {
        SCOPED_TRACE(intoTheYard ? "into the yard" : "into the house");
        Playground play(FlatWith(R"(
            {"name": "Site", "template": "worksites/ruins", "position": [0, 0, 8],
             "components": {"Ruins": {
                 "id": 1, "residents": ["Ada", "Ben", "Cy"], "buildingResidentsAmount": 3,
                 "buildingPrice": {"prices": [
                     {"collectableResource": "data/resources/rubble", "price": 2}]}}},
             "overrides": {"Heap": {"children": [
                 {"template": "worksites/pieces/rocks", "copies": [[0, 0, -2]]}]}},
             "children": [
                 {"name": "Ada", "template": "squad/resident", "position": [0.3, 0, -2]},
                 {"name": "Ben", "template": "squad/resident", "position": [-0.5, 0, -2.2]},
                 {"name": "Cy", "template": "squad/resident", "position": [0.8, 0, -1.8]}]},
            {"name": "Far", "template": "worksites/heaps/fallen_house", "position": [20, 0, -20]})"));
        ASSERT_TRUE(play.WalkTo(north * 3.0f));
        const Ruins& site = play.Get<Ruins>("Site");
        if (intoTheYard) {
            // The path is changed as soon as the building exists and before it is finished, so
            // that the settlers set out with the new end.
            ASSERT_TRUE(play.RunUntil([&] { return site.GetBuilding() != nullptr; }));
            auto& path = site.GetBuilding()->residentsPath;
            SceneObject& yard = play.GetScene().Create("Yard");
            // Four units east of the path's first point. Only the last point is replaced, so they
            // still go by way of the gate.
            yard.SetPosition(path.front()->Position() + east * 4.0f);
            path.back() = Ref<Transform>(yard);
        }
        ASSERT_TRUE(play.RunUntil([&] { return site.IsBuildingFinished(); }));
        play.Steer(west, 0.4s);

        const std::vector<Resident*> settlers{
            &play.Get<Resident>("Ada"), &play.Get<Resident>("Ben"), &play.Get<Resident>("Cy")};
        EXPECT_TRUE(play.RunUntil(
            [&] {
                return std::ranges::none_of(settlers, [&](const Resident* settler) {
                    return play.GetWorld().Has<components::ResidentSettlement>(
                        settler->character->entityId);
                });
            },
            10s));
        play.Run(0.5s);
        const Vec3 end = site.GetBuilding()->residentsPath.back()->Position();
        for (const Resident* settler : settlers) {
            // Everyone must be within 0.2 of the same point, which puts any two of them less than
            // 0.4 apart. They could not end like that if they still pushed each other away.
            EXPECT_LT(FlatDistance(settler->Position(), end), 0.2f) << settler->Object().name;
        }
    }
}

TEST(Residents, WalkThroughEveryPointOfTheirHousesPath) {
    Playground play(FlatWith(R"(
        {"name": "Site", "template": "worksites/ruins", "position": [0, 0, 8],
         "components": {"Ruins": {
             "id": 1, "residents": ["Ada"], "buildingResidentsAmount": 1,
             "buildingPrice": {"prices": [
                 {"collectableResource": "data/resources/rubble", "price": 2}]}}},
         "overrides": {"Heap": {"children": [
             {"template": "worksites/pieces/rocks", "copies": [[0, 0, -2]]}]}},
         "children": [{"name": "Ada", "template": "squad/resident", "position": [0.3, 0, -2]}]},
        {"name": "Far", "template": "worksites/heaps/fallen_house", "position": [20, 0, -20]})"));
    ASSERT_TRUE(play.WalkTo(north * 3.0f));
    const Ruins& site = play.Get<Ruins>("Site");
    ASSERT_TRUE(play.RunUntil([&] { return site.GetBuilding() != nullptr; }));
    // A porch beside the gate, on the way in.
    auto& path = site.GetBuilding()->residentsPath;
    // The insertion below relies on this: with two points, begin() + 1 lies between the gate and
    // the end, and the path becomes gate, porch, house.
    ASSERT_EQ(path.size(), 2u);
    SceneObject& porch = play.GetScene().Create("Porch");
    porch.SetPosition(path.front()->Position() + east * 2.0f);
    path.insert(path.begin() + 1, Ref<Transform>(porch));
    ASSERT_TRUE(play.RunUntil([&] { return site.IsBuildingFinished(); }));

    const Resident& ada = play.Get<Resident>("Ada");
    // Starts at infinity so that the first distance measured replaces it.
    float nearestToPorch = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(play.RunUntil(
        [&] {
            // The condition doubles as a probe: whenever it is checked it keeps the smallest
            // distance so far, since by the end of the walk she has long left the porch behind.
            nearestToPorch =
                std::min(nearestToPorch, FlatDistance(ada.Position(), porch.Position()));
            return !play.GetWorld().Has<components::ResidentSettlement>(ada.character->entityId);
        },
        10s));
    EXPECT_LT(nearestToPorch, 0.2f);
    play.Run(0.5s);
    EXPECT_LT(FlatDistance(ada.Position(), path.back()->Position()), 0.2f);
}

// The ring is invisible at first, fully opaque while the player is near the unpaid group, and
// invisible again when everyone has joined.
TEST(ResidentGroup, StandsFirmInItsRingUntilPaidForAndThenJoinsOneByOne) {
    Playground play(FlatWith(R"({"template": "squad/resident_group", "position": [0, 0, 12]})"));
    ResidentGroup& group = play.Get<ResidentGroup>("ResidentGroup");
    // A reference, so that each check below reads the present alpha. The size is copied instead,
    // to have the starting number to compare with.
    const Color& ring = group.radiusVisualizationImg->color;
    const int size = group.residentsNearby;
    ASSERT_GT(size, 1);
    EXPECT_EQ(ring.a, 0.0f);

    play.Steer(north, 2.5s);
    play.Run(2s);
    EXPECT_TRUE(group.isPlayerNearby);
    EXPECT_EQ(group.residentsNearby, size);
    // Two seconds beside the group must win nobody over; only isRewarded, set by hand below, lets
    // them join.
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, 0);
    EXPECT_EQ(ring.a, 1.0f);

    group.isRewarded = true;
    play.Run(3s);
    EXPECT_FALSE(group.isPlayerNearby);
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, size);
    EXPECT_TRUE(SquadOf(play).MemberAt(0)->resident->wasHired);
    EXPECT_EQ(ring.a, 0.0f);
}

TEST(ResidentGroup, DrawsItsRingAsWideAsItsRadiusWhateverItStandsIn) {
    Playground play(FlatWith(R"({"template": "squad/resident_group", "position": [0, 0, 12]})"));
    ResidentGroup& group = play.Get<ResidentGroup>("ResidentGroup");
    const Transform& ring = *group.radiusVisualizationTr;
    EXPECT_NEAR(ring.WorldScale().x, group.radius, 1e-4f);

    // The radius may change while the game runs, and the ring has to follow by the next frame.
    group.radius = 3.5f;
    play.RunFrames();
    EXPECT_NEAR(ring.WorldScale().x, 3.5f, 1e-4f);

    // With its group twice as large, the ring must stay 3.5 wide in the world and not grow to 7,
    // and that along all three axes.
    group.Object().SetLocalScale(2.0f);
    play.RunFrames();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(ring.WorldScale()[axis], 3.5f, 1e-4f) << axis;
    }
}

TEST(ResidentGroup, LetsGoOfThoseWhoMoveIntoTheHousesOfAWonLevel) {
    Playground play(FlatWith(R"(
        {"name": "Site", "template": "worksites/heaps/fallen_house", "position": [0, 0, 12]},
        {"template": "squad/resident_group", "position": [10, 0, 0]})"));
    Ruins& site = play.Get<Ruins>("Site");
    // Loading the site's own completed state finishes it without any digging or building.
    site.SetSaveData(site.GetSaveDataAsCompleted());
    ASSERT_TRUE(play.RunUntil([&] { return play->win->Check() || !play->win->allow; }));

    const Vec3 inside = site.GetBuilding()->residentsPath.back()->Position();
    const auto members = play.Object("ResidentGroup").FindAll<Resident>();
    // all_of is true for an empty range, so without this check a group that had no members would
    // pass.
    ASSERT_FALSE(members.empty());
    EXPECT_TRUE(play.RunUntil(
        [&] {
            return std::ranges::all_of(members, [&](const Resident* member) {
                return member->wasInhabited && FlatDistance(member->Position(), inside) < 0.3f;
            });
        },
        10s));
}

}  // namespace
}  // namespace rebloom
