/*
 * Builds walkable ground over a small yard and checks the places sampled on it, the paths across
 * it, and the moment at which a build takes effect. Level joins a yard with ground to a
 * NavMeshSurface and the scene's Navigation. Tests arrange colliders, build the surface and then
 * query Navigation, which knows nothing of a changed collider until a build that saw it has
 * landed.
 */
#include "engine/navigation/navigation.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_rules.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

// Both points lie at z = 1, off the centre line of a house at the origin, so one way round it is
// shorter than the other.
constexpr Vec3 west{-10.0f, 0.0f, 1.0f};
constexpr Vec3 east{10.0f, 0.0f, 1.0f};

struct Level : Yard {
    explicit Level(bool isFixedClock = true) : Yard(isFixedClock) { AddGround(); }

    BoxCollider& AddHouse() { return AddBox({}, {6.0f, 4.0f, 6.0f}); }
    // The house stands over the origin, so walkable ground within 0.1 of it means that the current
    // mesh was built without the house.
    bool IsMiddleFree() const { return navigation.SamplePosition({}, 0.1f).has_value(); }

    // Members are initialised before the constructor's body runs, so the surface exists before the
    // ground is added. That does no harm, as nothing is gathered until a build.
    NavMeshSurface& surface = level.AddComponent<NavMeshSurface>();
    const Navigation& navigation = scene.Get<Navigation>();
};

TEST(Navigation, SamplesTheNearestGroundWithinTheRadius) {
    Level level;
    level.AddHouse();
    level.AddBox({10.0f, 0.0f, 10.0f}, {6.0f, 0.6f, 6.0f});
    level.surface.Build();
    const auto sample = [&](Vec3 point, float radius) {
        return level.navigation.SamplePosition(point, radius);
    };

    EXPECT_LT(Distance(sample(west + axis::up * 3.0f, 20.0f).value(), west), 0.01f);
    // The ground is 3 below the point, just out of reach of a radius of 2.9.
    EXPECT_FALSE(sample(west + axis::up * 3.0f, 2.9f));
    EXPECT_NEAR(sample({35.0f, 0.0f, 1.0f}, 20.0f).value().x, 19.5f, 0.3f);
    // The nearest corner is near (19.5, 19.5), which is 15.5 away along each axis but about 21.9
    // in a straight line, beyond the radius of 20.
    EXPECT_FALSE(sample({35.0f, 0.0f, 35.0f}, 20.0f)) << "within the box but not the radius";

    // Neither the inside of an obstacle nor its top is a place to stand.
    EXPECT_NEAR(sample(axis::right, 20.0f).value().x, 3.6f, 0.2f);
    EXPECT_NEAR(sample({10.0f, 0.0f, 10.0f}, 20.0f).value().y, 0.0f, 0.01f);
}

TEST(Navigation, APathBendsRoundObstaclesAndEndsShortOfAGoalThatIsCutOff) {
    Level level;
    level.surface.Build();
    EXPECT_EQ(level.navigation.CalculatePath(west, east).cornerCount, 2);

    BoxCollider& house = level.AddHouse();
    level.surface.Build();
    const NavPath around = level.navigation.CalculatePath(west, east);
    EXPECT_TRUE(around.IsComplete());
    EXPECT_LT(Distance(around.Corners().back(), east), 0.01f);
    // Walkable ground ends about 3.6 from the house's centre, so the shorter way is about 6.9 +
    // 7.2 + 6.9 = 21.0. The other side would take about 23, so the upper bound also proves that
    // the shorter side was chosen.
    float length = 0.0f;
    for (int corner = 1; corner < around.cornerCount; ++corner) {
        length += Distance(around.points[corner - 1], around.points[corner]);
    }
    EXPECT_THAT(length, testing::AllOf(testing::Gt(20.5f), testing::Lt(21.6f)));

    // Stretched to 60 along z, the house cuts the ground in two. The path then stops at the near
    // wall, at the spot closest to the goal.
    house.Object().SetLocalScale({1.0f, 1.0f, 10.0f});
    level.surface.Build();
    const NavPath cutOff = level.navigation.CalculatePath(west, east);
    EXPECT_EQ(cutOff.status, NavPath::Status::Partial);
    EXPECT_LT(Distance(cutOff.Corners().back(), {-3.6f, 0.0f, 1.0f}), 0.3f);
}

TEST(Navigation, WhoeverAsksAtEveryStrideGetsThroughAForestWithoutDithering) {
    Level level;
    // This forest has a fork at which each way looks the shorter from the other.
    Random random(11);
    // Braces evaluate their items from left to right, so x is drawn before z. The forest depends
    // on the seed and on this order of draws, and changing either may lose the fork.
    const auto anyPlace = [&] {
        return Vec3{random.Range(-19.0f, 19.0f), 0.0f, random.Range(-19.0f, 19.0f)};
    };
    for (int tree = 0; tree < 60; ++tree) {
        level.Add<CapsuleCollider>("Obstacle", anyPlace()).radius = 0.35f;
    }
    level.surface.Build();

    constexpr float stride = 0.12f;
    for (int walk = 0; walk < 30; ++walk) {
        Vec3 position = level.navigation.SamplePosition(anyPlace(), 20.0f).value();
        const Vec3 goal = level.navigation.SamplePosition(anyPlace(), 20.0f).value();
        // One route lasts for a whole walk and goes into every query, so a choice made at one
        // stride can hold at the next. A new one for each query would let the walker turn back and
        // forth at the fork.
        NavRoute route;
        // The walker may spend the straight distance plus 10. Dithering uses that up and trips the
        // check on left, so the loop can't run for ever.
        for (float left = Distance(position, goal) + 10.0f; Distance(position, goal) > stride;
             left -= stride) {
            const NavPath path = level.navigation.CalculatePath(position, goal, route);
            ASSERT_TRUE(path.IsComplete());
            ASSERT_GT(left, 0.0f) << "walk " << walk;
            // Corner 0 is where the walker stands, so corner 1 is the next point to head for.
            position += Normalized(path.Corners()[1] - position) * stride;
        }
    }
}

TEST(Navigation, OnlyRunningSceneryOnItsLayersBlocksUnlessAModifierSaysOtherwise) {
    const auto modify = [](SceneObject& object, NavArea area) {
        object.AddComponent<NavMeshModifier>().area = area;
    };
    // Each case changes one thing about what stands at the origin. The same box lets walkers pass
    // beneath it when raised by 2.5 but blocks them when raised by 1. The last case marks the
    // whole level, so even bare ground stops being walkable.
    const struct {
        const char* name;
        std::function<void(Level&)> arrange;
        bool isFree;
    } cases[] = {
        {"tree", [](Level& l) { l.Add<CapsuleCollider>("Obstacle", {}); }, false},
        {"disabled", [](Level& l) { l.AddHouse().SetEnabled(false); }, true},
        {"body", [](Level& l) { l.AddHouse().Object().AddComponent<RigidBody>(); }, true},
        {"other layer", [](Level& l) { l.AddBox({}, Vec3(2.0f), "TextureArea"); }, true},
        {"overhead", [](Level& l) { l.AddBox(axis::up * 2.5f, Vec3(4.0f)); }, true},
        {"too low", [](Level& l) { l.AddBox(axis::up, Vec3(4.0f)); }, false},
        {"ignored", [&](Level& l) { modify(l.AddHouse().Object(), NavArea::ignored); }, true},
        {"not walkable", [&](Level& l) { modify(l.level, NavArea::notWalkable); }, false},
    };
    for (const auto& [name, arrange, isFree] : cases) {
        Level level;
        arrange(level);
        level.surface.Build();
        EXPECT_EQ(level.IsMiddleFree(), isFree) << name;
    }
}

TEST(Navigation, ARebuildKeepsTheTilesThatNothingChangedIn) {
    Level level;
    const NavigationRules rules;
    const NavTiles before = BuildNavTiles(rules.CollectSources(level.level), {}, {});
    level.AddBox({8.0f, 0.0f, 8.0f}, Vec3(2.0f));
    // Passing the earlier tiles lets the build take over those whose sources are the same. The box
    // spans 7 to 9 on both axes and touches tile (0, 0) alone, so the other fifteen must equal the
    // old ones.
    const NavTiles after = BuildNavTiles(rules.CollectSources(level.level), {}, before);

    ASSERT_EQ(after.tiles.size(), 16u);
    for (const auto& [coord, tile] : after.tiles) {
        EXPECT_EQ(tile != before.tiles.at(coord), (coord == TileCoord{0, 0}));
    }
}

TEST(Navigation, ABackgroundBuildLandsItsSnapshotLaterButNeverOverANewerOne) {
    Level level;
    level.surface.Build();
    BoxCollider& house = level.AddHouse();
    // The snapshot is taken here, with the house still enabled. Disabling it on the next line must
    // not reach the build, which is why the middle is blocked once it lands.
    const auto build = level.surface.BuildInBackground();
    house.SetEnabled(false);

    // On the fixed clock the build lands in the third frame, neither sooner nor later, so the
    // outcome doesn't depend on the speed of the machine.
    level.RunFrames(2);
    EXPECT_FALSE(level.surface.HasLanded(build));
    EXPECT_TRUE(level.IsMiddleFree());
    level.RunFrames();
    EXPECT_TRUE(level.surface.HasLanded(build));
    EXPECT_FALSE(level.IsMiddleFree());

    // This snapshot has no house, while the Build below has one and is newer. The older build
    // counts as landed at once, since nothing more will come of it, and ten frames later it still
    // must not have freed the middle.
    const auto overtaken = level.surface.BuildInBackground();
    house.SetEnabled(true);
    level.surface.Build();
    EXPECT_TRUE(level.surface.HasLanded(overtaken));
    level.RunFrames(10);
    EXPECT_FALSE(level.IsMiddleFree());
}

TEST(Navigation, BuildsLandOnTheRealClockAndTheSurfaceMayGoDuringOne) {
    Level level(/*isFixedClock=*/false);
    // On the real clock the number of frames isn't known, so the loop runs until the build lands
    // and yields to let other threads work.
    for (const auto build = level.surface.BuildInBackground(); !level.surface.HasLanded(build);) {
        level.RunFrames();
        std::this_thread::yield();
    }
    EXPECT_TRUE(level.IsMiddleFree());

    level.AddHouse();
    level.surface.BuildInBackground();
    level.surface.BuildInBackground();
    // Destroys the surface with two builds under way. The next frame has to cope with results that
    // have nowhere to land, and the old mesh must be gone too.
    level.level.Destroy();
    level.RunFrames();
    EXPECT_FALSE(level.navigation.SamplePosition(west, 20.0f));
}

TEST(Navigation, NonsenseAndAnEmptySurfaceGiveNoResult) {
    Level level;
    const Vec3 nan(std::numeric_limits<float>::quiet_NaN());
    level.surface.Build();
    // The last point is (100, 0, 10), further than 20 from any ground, and the others are not a
    // number and absurdly far away.
    for (const Vec3& point : {nan, Vec3(1e30f), east * 10.0f}) {
        EXPECT_FALSE(level.navigation.SamplePosition(point, 20.0f));
        EXPECT_EQ(level.navigation.CalculatePath(west, point).status, NavPath::Status::None);
    }

    // A scale of zero flattens the ground to nothing, so the build succeeds with an empty mesh,
    // and that mesh replaces the earlier one.
    level.level.SetLocalScale(0.0f);
    level.surface.Build();
    EXPECT_FALSE(level.navigation.SamplePosition(west, 20.0f));
    EXPECT_TRUE(level.navigation.CalculatePath(west, east).Corners().empty());
}

}  // namespace
}  // namespace rebloom
