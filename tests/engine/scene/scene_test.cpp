/*
 * Checks the scene's hook order, deferred destruction, transforms, searches and fixed time steps.
 * The hook tests attach a component that appends each hook to one shared text, run frames, then
 * take the text and compare it. Actions stored under a hook's name let a test change the scene
 * while the scene is calling that hook.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"

namespace rebloom {
namespace {

/// Writes its hooks into a diary, and can act from inside one.
class Diarist : public Component {
public:
    // Static, so that entries written while a component is being destroyed can still be read
    // afterwards.
    static inline std::string diary;
    std::map<std::string, std::function<void()>> actions;

    static std::string TakeDiary() { return std::exchange(diary, {}); }

private:
    void Note(const std::string& hook) {
        diary += fmt::format("{}.{} ", Object().name, hook);
        // The action is taken out of the map before it runs, so it runs once, even if it causes
        // the same hook to be called again.
        if (const auto action = actions.extract(hook)) {
            action.mapped()();
        }
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Diarist);

TEST(Scene, HooksComeInOrderAndDestructionWaitsForTheFramesEnd) {
    Scene scene;
    // Drops what scenes of earlier tests may have written to the shared text.
    Diarist::TakeDiary();
    SceneObject& parent = scene.Create("parent");
    parent.SetActive(false);
    const Ref<Diarist> diarist = parent.CreateChild("a").AddComponent<Diarist>();
    scene.RunFrame();
    // Under an inactive parent not even awake is called; it waits for the activation below.
    EXPECT_EQ(Diarist::TakeDiary(), "");

    parent.SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(Diarist::TakeDiary(), "a.awake a.enable a.start a.fixed a.update a.late ");

    diarist->SetEnabled(false);
    scene.RunFrame();
    diarist->SetEnabled(true);
    diarist->actions["update"] = [&] { parent.Destroy(); };
    scene.RunFrame();
    // Enabling again repeats neither awake nor start. The parent is destroyed during update, yet
    // late still runs before disable and destroy.
    EXPECT_EQ(Diarist::TakeDiary(),
              "a.disable a.enable a.fixed a.update a.late a.disable a.destroy ");

    scene.Create("successor").AddComponent<Diarist>();
    // The reference must stay empty although a new component of the same type has been made since.
    EXPECT_FALSE(diarist);
}

TEST(Scene, AnyHookMayCreateAndDestroy) {
    for (const char* hook : {"start", "fixed", "update", "late", "disable", "destroy"}) {
        Scene scene;
        Diarist& actor = scene.Create("actor").AddComponent<Diarist>();
        const Ref<SceneObject> victim = scene.Create("victim").AddComponent<Diarist>().Object();
        actor.actions[hook] = [&] {
            victim->SetActive(false);
            victim->Destroy();
            // Destroying an object twice must be harmless.
            victim->Destroy();
            actor.Object().CreateChild("child").AddComponent<Diarist>();
            scene.Create("heir").AddComponent<Diarist>();
        };
        // The actor is already condemned when the frame starts, but still gets every hook listed
        // above in that frame.
        actor.Object().Destroy();
        scene.RunFrame();
        // A child made under a dying parent goes in the same frame, even when the parent's destroy
        // hook made it.
        EXPECT_THAT(Diarist::TakeDiary(), testing::HasSubstr("child.destroy")) << hook;
        scene.RunFrame();
        EXPECT_EQ(Diarist::TakeDiary().find("victim"), std::string::npos) << hook;
        // Only the heir is left, since it has no parent that was destroyed.
        EXPECT_EQ(scene.CountObjects(), 1) << hook;
    }
}

TEST(Scene, PlacementFollowsAncestorsAndSurvivesANewParent) {
    Scene scene;
    SceneObject& arm = scene.Create("arm");
    SceneObject& hand = arm.CreateChild("elbow").CreateChild("hand");
    hand.SetLocalPosition({0, 0, 1});
    // Reading the position before the arm moves means that a stale cached value would fail the
    // next check.
    ASSERT_EQ(hand.Position(), Vec3(0, 0, 1));

    arm.SetLocalPosition({10, 0, 0});
    arm.SetLocalYaw(90.0f);
    arm.SetLocalScale(2.0f);
    // The offset (0, 0, 1) is doubled by the scale, turned to (2, 0, 0) by the yaw and added to
    // (10, 0, 0).
    EXPECT_LT(Distance(hand.Position(), {12, 0, 0}), 1e-4f);
    EXPECT_EQ(hand.WorldScale(), Vec3(2.0f));

    hand.SetParent(nullptr, Keep::LocalPlacement);
    EXPECT_EQ(hand.WorldScale(), Vec3(1.0f));
    hand.SetParent(arm.Child(0), Keep::LocalPlacement);
    EXPECT_EQ(hand.WorldScale(), Vec3(2.0f));

    // Without a Keep argument the world placement is kept, so the local values take over what the
    // arm contributed.
    hand.SetParent(nullptr);
    EXPECT_LT(Distance(hand.LocalPosition(), {12, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(hand.Forward(), axis::right), 1e-4f);
    EXPECT_EQ(hand.LocalScale(), Vec3(2.0f));

    arm.SetLocalScale(0.0f);
    // Keeping the world placement under a parent of scale zero has no exact answer; the result
    // must at least be finite.
    hand.SetParent(&arm);
    EXPECT_TRUE(IsFinite(hand.Position()));
}

TEST(Scene, SearchesRunInHierarchyOrder) {
    Scene scene;
    SceneObject& top = scene.Create("top");
    Diarist& deep = top.CreateChild("lamp").CreateChild("bulb").AddComponent<Diarist>();
    Diarist& shallow = top.CreateChild("lamp").AddComponent<Diarist>();
    // Depth first: the bulb inside the first lamp comes before the second lamp.
    EXPECT_THAT(top.FindAll<Diarist>(), testing::ElementsAre(&deep, &shallow));
    // Up from bulb to lamp to top, then down to the second child named lamp; the number tells
    // siblings of one name apart.
    EXPECT_EQ(shallow.Object().PathFrom(deep.Object()), "../../lamp#2");
    EXPECT_EQ(deep.Object().Find("../../lamp#2"), &shallow.Object());
    EXPECT_EQ(top.Find(".//bulb"), &deep.Object());
    // A plain name matches direct children only, whereas the search above goes to any depth.
    EXPECT_EQ(top.Find("bulb"), nullptr);

    shallow.Object().SetSiblingIndex(0);
    deep.Object().Parent()->SetActive(false);
    EXPECT_THAT(top.FindAll<Diarist>(), testing::ElementsAre(&shallow));
    EXPECT_THAT(top.FindAll<Diarist>(Search::IncludeInactive),
                testing::ElementsAre(&shallow, &deep));
}

TEST(Scene, PhysicsStepsFollowScaledAndCappedTime) {
    Scene scene;
    for (int frame = 0; frame < 1000; ++frame) {
        // BeginFrame returns the number of physics steps due. Rounding must not build up over many
        // frames and make one of them run none or two.
        ASSERT_EQ(scene.BeginFrame(Time::step), 1);
    }
    EXPECT_EQ(scene.BeginFrame(0.01f), 0);
    // A long hitch is capped at five steps, so that the simulation does not try to catch up on a
    // whole minute.
    EXPECT_EQ(scene.BeginFrame(60.0f), 5);
    EXPECT_NEAR(scene.time.stepBlend, 0.5f, 1e-3f);

    scene.time.scale = 0.0f;
    EXPECT_EQ(scene.BeginFrame(0.05f), 0);
    EXPECT_EQ(scene.time.delta, 0.0f);
    EXPECT_EQ(scene.time.unscaledDelta, 0.05f);
}

}  // namespace
}  // namespace rebloom
