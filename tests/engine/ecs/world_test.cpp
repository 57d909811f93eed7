/*
 * Checks a World's filters, its handling of changes made during a loop, and its treatment of ids
 * whose entity is gone. Values lists the numbers that a filter yields in the order visited, so the
 * tests can compare both content and order.
 */
#include "engine/ecs/world.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

struct Number {
    int value = 0;
};
struct Marked {};

template <class Filter>
std::vector<int> Values(const Filter& filter) {
    std::vector<int> values;
    for (auto [entity, number] : filter) {
        values.push_back(number.value);
    }
    return values;
}

TEST(World, FiltersIncludeAndExcludeInOrderOfArrival) {
    World world;
    const Entity first = world.Create(Number{1});
    world.Create(Number{2}, Marked{});
    world.Create(Number{3});
    // This frees an id before Number{4} is created. Even if the newcomer takes over the index, it
    // has to come last, by arrival and not by index.
    world.Delete(first);
    world.Create(Number{4});

    EXPECT_THAT(Values(world.Filter<Number>()), ElementsAre(2, 3, 4));
    EXPECT_THAT(Values(world.Filter<Number>().With<Marked>()), ElementsAre(2));
    EXPECT_THAT(Values(world.Filter<Number>().Without<Marked>()), ElementsAre(3, 4));
    EXPECT_EQ(world.Filter<Number>().Without<Marked>().Count(), 2);
}

TEST(World, ALoopMayChangeAnything) {
    World world;
    world.Create(Number{1});
    const Entity second = world.Create(Number{2});
    world.Create(Number{3});

    std::vector<int> visited;
    for (auto [entity, number] : world.Filter<Number>()) {
        // The first pass deletes the second entity before the loop reaches it, so 2 is never
        // visited. On the next pass the id is stale and nothing happens.
        world.Delete(second);
        for (int i = 0; i < 1000; ++i) {
            world.Create(Number{-1});
        }
        Values(world.Filter<Number>());  // an inner loop must not close the gaps under this one
        // Reads number after a thousand creations, so growing the storage must not disturb the
        // component in hand.
        visited.push_back(number.value);
        world.Remove<Number>(entity);
    }
    EXPECT_THAT(visited, ElementsAre(1, 3));
    // Two passes create 1000 entities each. The three original ones are gone: one deleted, and two
    // that lost their only component.
    EXPECT_EQ(world.EntityCount(), 2000);
}

TEST(World, AStaleIdCannotTouchItsSuccessor) {
    World world;
    const Entity stale = world.Create(Number{1});
    // Taking away the last component ends the entity, without a call to Delete.
    world.Remove<Number>(stale);
    ASSERT_FALSE(world.IsAlive(stale));

    const Entity successor = world.Create(Number{2});
    // Sharing the index is what gives the test its point: the calls below must tell the two
    // entities apart by something else and leave the successor alone.
    ASSERT_EQ(successor.index, stale.index);
    EXPECT_EQ(world.Find<Number>(stale), nullptr);
    world.Add<Marked>(stale);
    world.Remove<Number>(stale);
    world.Delete(stale);
    EXPECT_EQ(world.Get<Number>(successor).value, 2);
    EXPECT_FALSE(world.Has<Marked>(successor));
}

TEST(World, ASecondComponentOfATypeIsRefused) {
    World world;
    const LogCapture log;
    const Entity entity = world.Create(Number{1});
    // The refused Add returns the component that is already there, so the caller reads 1 and not
    // 2.
    EXPECT_EQ(world.Add(entity, Number{2}).value, 1);
    EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("Entity already have that component"));
}

}  // namespace
}  // namespace rebloom
