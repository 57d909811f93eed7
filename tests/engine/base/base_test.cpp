/*
 * Pins down the conventions and edge cases of the base helpers: rotations, curves, random numbers,
 * parsing and events. Each test stands alone and needs no engine.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace rebloom {
namespace {

TEST(Math, TurnsLeftHandedAboutZThenXThenY) {
    EXPECT_LT(Distance(Yaw(90.0f) * axis::forward, axis::right), 1e-5f);
    EXPECT_LT(Distance(Euler({90.0f, 0.0f, 0.0f}) * axis::forward, axis::down), 1e-5f);
    // Z takes right to up, X takes that to forward, and Y takes that to right again. In the
    // reverse order the result would point backwards, so this fixes the order.
    EXPECT_LT(Distance(Euler({90.0f, 90.0f, 90.0f}) * axis::right, axis::right), 1e-5f);
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right, axis::up), 90.0f, 1e-3f);
    EXPECT_LT(Angle(LookRotation({1.0f, -1.0f, 0.0f}), Euler({45.0f, 90.0f, 0.0f})), 1e-2f);

    // The angles come back as they went in because they are within 0 to 360 and the pitch is no
    // steeper than 90 either way. At exactly 90, yaw and roll turn about the same axis, and the
    // roll is given as 0.
    for (const Vec3& angles : {Vec3(0), Vec3(50, 200, 10), Vec3(300, 5, 181), Vec3(90, 40, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 1e-2f) << angles.x;
    }
}

TEST(Math, DegenerateDirectionsGiveSoundRotations) {
    EXPECT_EQ(LookRotation(Vec3(0.0f)) * axis::forward, axis::forward);
    // Looking straight up is parallel to the usual up direction, which then cannot settle the
    // roll.
    EXPECT_LT(Distance(LookRotation(axis::up) * axis::forward, axis::up), 1e-5f);
    for (const Vec3& direction : {axis::up, axis::right, axis::forward}) {
        // Opposite directions have no single axis between them, so one must be picked.
        EXPECT_LT(Distance(FromToRotation(direction, -direction) * direction, -direction), 1e-5f);
    }
    // A segment without length would otherwise lead to a division by zero.
    EXPECT_EQ(ClosestPointOnSegment(axis::up, axis::right, axis::right), axis::right);
}

TEST(Curve, WrapsAndNeverOvershootsSmoothedKeys) {
    Curve curve = Curve::Linear(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(curve(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(curve(1.25f), 4.0f);
    curve.wrap = WrapMode::loop;
    // The line goes from 2 to 4 in one second. Looped, -0.75 becomes 0.25 and gives 2.5; back and
    // forth, 1.25 becomes 0.75 and gives 3.5.
    EXPECT_FLOAT_EQ(curve(-0.75f), 2.5f);
    curve.wrap = WrapMode::pingPong;
    EXPECT_FLOAT_EQ(curve(1.25f), 3.5f);

    // A steep rise just before a nearly flat stretch is where a smoothed key tends to shoot past
    // its neighbours.
    Curve steep{{{0.0f, 0.0f}, {0.1f, 0.95f}, {1.0f, 1.0f}}};
    steep.Smooth(1);
    for (float time = 0.0f; time < 1.0f; time += 0.01f) {
        EXPECT_LE(steep(time), 1.0f);
    }
}

TEST(Random, RepeatsForOneSeedAndFillsItsRange) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-2, 3);
        EXPECT_EQ(value, second.Range(-2, 3));
        seen.insert(value);
    }
    // The upper bound is left out: 3 does not turn up.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_NE(Random(8).Next(), Random(7).Next());
    // The width of this range does not fit into an `int`.
    EXPECT_LT(first.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-1e2"), -100.0f);
    for (const char* text : {"", "1.5", "1 2", "+-1", "99999999999"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
}

TEST(Event, ListenersComeAndGoDuringACall) {
    Event<int> event;
    Tracked first, second, newcomer;
    auto doomed = std::make_unique<Tracked>();
    std::string heard;
    event.Add(&first, [&](int) {
        event.Remove(&first);
        event.Remove(&second);
        event.Add(&newcomer, [&](int value) { heard += std::to_string(value); });
        doomed.reset();
        heard += "first ";
    });
    event.Add(&second, [&](int) { heard += "second "; });
    event.Add(doomed.get(), [&](int) { heard += "doomed "; });

    event.Invoke(1);
    event.Invoke(2);
    // Those removed or destroyed during the first call are no longer reached by it, and the
    // newcomer is not heard until the second.
    EXPECT_EQ(heard, "first 2");
    EXPECT_EQ(event.Count(), 1);
}

}  // namespace
}  // namespace rebloom
