#include "engine/window/input.h"
#include "game/core/game_user_id.h"
#include "game/services/consent/consent_request.h"
#include "providers/local/file_analytics.h"
#include "providers/local/offline_services.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

TEST(StartUpServices, TheFirstActivationIsAnUpdateOnlyAfterAnEarlierLaunch) {
    const LogCapture log;
    // Removing the launch count from the store makes this start look like the first one. The
    // restart then finds the count that the first start left.
    Playground play("flat", {.store = [](Preferences& store) { store.DeleteKey("launches"); },
                             .waitsForLevel = false});
    const auto activation = [&] { return play.Get<FileAnalytics>("Providers").Configuration(); };
    EXPECT_FALSE(activation().firstActivationAsUpdate);

    play.Restart();
    EXPECT_TRUE(activation().firstActivationAsUpdate);
    // The capture began before the first start, so this covers both launches: no Info line may
    // contain the API key.
    EXPECT_THAT(log.Lines(LogLevel::Info),
                testing::Each(testing::Not(testing::HasSubstr(activation().apiKey))));
}

TEST(StartUpServices, AreStartedAndTheSocialOneHearsOfEachReturnToTheForeground) {
    Playground play;
    EXPECT_TRUE(play.Get<LocalMobileRuntime>("Providers").IsInitialized());
    EXPECT_EQ(play.Get<FixedAttribution>("Providers").UserId(), play->userId->Value());

    // Losing the focus leaves the count at 1, and getting it back raises it to 2.
    for (const auto& [hasFocus, activations] : {std::pair{true, 1}, {false, 1}, {true, 2}}) {
        play.GetInput().SetFocus(hasFocus);
        play.RunFrames(3);
        EXPECT_EQ(play.Get<LocalSocial>("Providers").Activations(), activations);
    }
}

TEST(StartUpServices, TheSceneRunsTheConsentStepsToTheirEnd) {
    // Tracker begins inactive and is switched on by onFinish alone, so finding it active shows
    // that the steps ran through.
    Playground play("flat", {.sceneOverrides = R"({"Advertising": {
        "components": {"GDPR_CCPA_ATT_Request": {"onFinish": [{"target": "Tracker", "operation": "Activate"}]}},
        "children": [{"name": "Tracker", "active": false}]}})"});
    EXPECT_TRUE(play.Object("Tracker").IsActive());
}

TEST(StartUpServices, TheLastConsentStepFinishesOnceAfterSixFrames) {
    Scene scene;
    SceneObject& listener = scene.Create("Listener");
    auto& consent = listener.AddComponent<GDPR_CCPA_ATT_Request>();
    // The listener's child is switched off, not the listener itself, so the consent component
    // keeps running in the later frames.
    SceneObject& waiting = listener.CreateChild("Waiting");
    consent.onFinish = {{waiting, "Deactivate"}};

    for (int frame = 1; frame <= 12; ++frame) {
        // The step is started again and the child switched on again before each frame. It must
        // still go off in frame 6 alone: repeated starts neither put the end off nor bring a
        // second one at frame 12.
        consent.StartStep3();
        waiting.SetActive(true);
        scene.RunFrame();
        EXPECT_EQ(waiting.IsActiveSelf(), frame != 6) << frame;
    }
}

}  // namespace
}  // namespace rebloom
