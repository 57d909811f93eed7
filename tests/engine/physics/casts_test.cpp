/*
 * Checks rays and swept spheres against colliders in a small yard. TopOf sends one ray straight
 * down from height 10 and turns the hit into a height, so most expectations are simply where the
 * top of a collider should be. The tests go on to changed colliders, several hits at once, colours
 * at a hit and meaningless input.
 */
#include <gmock/gmock.h>

#include "tests/support/yard.h"

namespace rebloom {
namespace {

constexpr Ray fromAbove{{0.0f, 10.0f, 0.0f}, axis::down};
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

/// The height at which a ray from above meets something; -1 for nothing.
float TopOf(Yard& yard, CastFilter filter = {}) {
    const auto hit = yard.physics.Raycast(fromAbove, 20.0f, filter);
    return hit ? hit->point.y : -1.0f;
}

TEST(Casts, EveryKindOfColliderTakesItsCentreAndItsParentsScale) {
    // The parent's scale of 2 applies to centre and size alike. For the box, centre 1 plus half of
    // 3 is 2.5, doubled to 5; for the capsule, 1 plus half of 4 is 3, doubled to 6.
    const std::pair<std::string, float> cases[] = {
        {R"("BoxCollider": {"center": [0, 1, 0], "size": [1, 3, 1]})", 5.0f},
        {R"("SphereCollider": {"center": [0, 1, 0], "radius": 0.75})", 3.5f},
        {R"("CapsuleCollider": {"center": [0, 1, 0], "height": 4})", 6.0f},
        {R"("MeshCollider": {"center": [0, 1, 0], "model": {"shapes": [{"box": [1, 2, 1]}]}})",
         4.0f},
    };
    for (const auto& [collider, top] : cases) {
        Yard yard;
        yard.AddFromText(R"({"scale": 2, "children": [{"components": {)" + collider + "}}]}");
        EXPECT_NEAR(TopOf(yard), top, 0.02f) << collider;

        const auto swept = yard.physics.SphereCast(fromAbove, 0.5f, 20.0f);
        ASSERT_TRUE(swept) << collider;
        // The distance is how far the sphere's centre travels, so it ends one radius, 0.5, above
        // the top.
        EXPECT_NEAR(swept->distance, 10.0f - top - 0.5f, 0.05f) << collider;
        EXPECT_NEAR(swept->normal.y, 1.0f, 0.01f) << collider;
    }
}

TEST(Casts, SeeEachChangeToAColliderWithoutWaitingForAStep) {
    Yard yard;
    // The box stands on its position instead of being centred on it, hence a top at 2 for a height
    // of 2.
    BoxCollider& box = yard.AddBox({}, {1.0f, 2.0f, 6.0f});
    const LayerMask obstacles = LayerMask::Of(yard.LayerNamed("Obstacle"));
    EXPECT_FLOAT_EQ(TopOf(yard, obstacles), 2.0f);

    yard.level.SetPosition(axis::up);
    EXPECT_FLOAT_EQ(TopOf(yard), 3.0f);
    // The quarter turn stands the 6 long side upright. With the centre at zero, the top is the
    // level's height 1 plus 3, and at scale 2 it is 1 plus 6.
    box.Object().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    box.center = {};
    EXPECT_NEAR(TopOf(yard), 4.0f, 1e-4f);
    box.Object().SetLocalScale(0.0f);
    EXPECT_EQ(TopOf(yard), -1.0f);
    box.Object().SetLocalScale(2.0f);
    EXPECT_NEAR(TopOf(yard), 7.0f, 1e-4f);

    box.Object().SetLayer(yard.LayerNamed("Ground"));
    EXPECT_EQ(TopOf(yard, obstacles), -1.0f);
    yard.level.SetActive(false);
    EXPECT_EQ(TopOf(yard), -1.0f);
    yard.level.SetActive(true);
    EXPECT_GT(TopOf(yard), 0.0f);
    box.Object().SetLocalScale(1.0f);
    box.Object().Destroy();
    // Destruction is the one change here that gets a frame before it is checked.
    yard.RunFrames();
    EXPECT_EQ(TopOf(yard), -1.0f);
}

TEST(Casts, AllHitsComeNearestFirstAndAFullBufferDropsTheFarthest) {
    Yard yard;
    // Added out of order, so that sorting is needed. The tops are at 3, 7, 1 and 5, at distances
    // 7, 3, 9 and 5; the buffer holds three, so 9 is the one lost.
    for (const float height : {2.0f, 6.0f, 0.0f, 4.0f}) {
        yard.AddBox(axis::up * height, Vec3(1.0f));
    }
    yard.AddBox(axis::up * 9.5f, Vec3(1.0f));  // the ray starts inside this one

    std::array<RaycastHit, 3> buffer;
    std::vector<float> distances;
    for (const RaycastHit& hit : yard.physics.RaycastAll(fromAbove, 20.0f, {}, buffer)) {
        distances.push_back(hit.distance);
    }
    EXPECT_THAT(distances, testing::ElementsAre(3.0f, 5.0f, 7.0f));
    EXPECT_EQ(yard.physics.RaycastAll(fromAbove, 4.0f, {}, buffer).size(), 1u);
}

TEST(Casts, AMeshHitBlendsTheVertexColoursOfItsTriangle) {
    Yard yard;
    SceneObject& wall = yard.AddFromText(R"({
        "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": [1, 2, 1],
        "components": {"MeshCollider": {"model": {"shapes": [
            {"box": [2, 2, 2], "on": [0, 0, 0], "color": "#000000", "topColor": "#ff0000"}]}}}})");

    for (const float height : {1.0f, 3.0f}) {
        // The wall is 2 high at scale 2, so black at height 0 fades to red at 4 and height 1 gives
        // a red of 0.25. Its face is at x 4, one short of its centre.
        const auto hit = yard.physics.Raycast({{0.0f, height, 0.3f}, axis::right}, 10.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
        EXPECT_NEAR(wall.GetComponent<MeshCollider>()->ColorAt(*hit).r, height / 4.0f, 0.01f);
    }
}

TEST(Casts, NonsenseHitsNothing) {
    Yard yard;
    yard.AddGround();
    // A mesh collider without a model and a box at no valid place must not spoil queries for the
    // ground beside them, which the last check still hits.
    yard.Add<MeshCollider>("Obstacle", {});
    yard.AddBox({nan, 0.0f, 0.0f}, Vec3(1.0f));

    // In turn: a direction of zero length, a direction that is not a number, and an origin that is
    // not a number.
    for (const Ray& ray :
         {Ray{axis::up, {}}, Ray{axis::up, Vec3(nan)}, Ray{Vec3(nan), axis::down}}) {
        EXPECT_FALSE(yard.physics.Raycast(ray, 10.0f));
        EXPECT_FALSE(yard.physics.SphereCast(ray, 0.5f, 10.0f));
    }
    EXPECT_FALSE(yard.physics.Raycast(fromAbove, nan));
    EXPECT_TRUE(yard.physics.Raycast(fromAbove, std::numeric_limits<float>::infinity()));
}

}  // namespace
}  // namespace rebloom
