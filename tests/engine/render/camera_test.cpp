/*
 * Compares the sight a camera hands out with one built afresh from its current place, rotation,
 * lens and screen size. No frame runs between a change and the check, so the camera has to notice
 * each change at the moment it is asked.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/window/input.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

TEST(Camera, SightFollowsEveryChangeOfPlaceLensAndScreen) {
    Yard yard;
    Input& input = yard.scene.Get<Input>();
    SceneObject& rig = yard.scene.Create("Rig");
    SceneObject& object = rig.CreateChild("Camera");
    Camera& camera = object.AddComponent<Camera>();
    const Vec3 point{3.0f, 1.0f, 12.0f};

    // The changes run in this order and add up, so each check also depends on the ones before it.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"at first", [] {}},
        {"moving",
         [&] {
             object.SetPosition({1.0f, 2.0f, -3.0f});
         }},
        {"turning",
         [&] {
             object.SetEulerAngles({10.0f, 20.0f, 0.0f});
         }},
        {"moving what carries it",
         [&] {
             rig.SetPosition({-4.0f, 0.0f, 2.0f});
         }},
        {"moving it again after a look at its place",
         [&] {
             rig.SetEulerAngles({0.0f, 30.0f, 0.0f});
             (void)camera.Position();
             rig.SetPosition({-5.0f, 1.0f, 2.0f});
         }},
        {"widening the lens", [&] { camera.fieldOfView = 50.0f; }},
        {"resizing the window",
         [&] {
             input.Resize({800.0f, 600.0f});
         }},
        {"moving while switched off",
         [&] {
             object.SetActive(false);
             (void)camera.GetSight();
             object.SetPosition({7.0f, 3.0f, 0.0f});
         }},
        {"switched on again", [&] { object.SetActive(true); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const Sight now{camera.Position(), object.Rotation(), camera.fieldOfView,
                        input.ScreenSize()};
        EXPECT_EQ(camera.GetSight().WorldToScreenPoint(point), now.WorldToScreenPoint(point))
            << change;
    }
}

}  // namespace
}  // namespace rebloom
