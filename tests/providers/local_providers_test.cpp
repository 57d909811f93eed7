/*
 * Exercises the local analytics, remote values and haptics, each as the only provider on an
 * otherwise bare engine. A test launches a provider, drives the engine frame by frame, then
 * compares files, values or recorded calls with what it expects. A second launch in one test
 * replaces the engine but keeps the data directory, so the later provider starts from whatever the
 * earlier one stored.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/window/device.h"
#include "providers/local/file_analytics.h"
#include "providers/local/json_remote_values.h"
#include "providers/local/rumble_haptics.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_directory.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Gt;
using testing::IsEmpty;

struct ProviderTest : testing::Test {
    /// Ends the game that was running, and starts one that has only this provider.
    template <class Provider>
    Provider& Launch() {
        // The old engine is destroyed before the new one is built, so references returned by an
        // earlier launch are dead from here on.
        engine.emplace(EngineOptions{.dataDirectory = data.Path()});
        return engine->GetScene().Create("Provider").AddComponent<Provider>();
    }

    void Run(float seconds) {
        for (float time = 0.0f; time < seconds; time += Time::step) {
            engine->RunFrame();
        }
    }

    // Each poll runs a frame and then sleeps for a millisecond of real time, so a download can
    // progress on both counts. Activation follows even a failed fetch, which lets a test check
    // that the failure left the earlier values in place.
    bool FetchAndActivate(RemoteValues& values) {
        const Pending<bool> fetch = values.Fetch();
        EXPECT_TRUE(Eventually([&] {
            engine->RunFrame();
            return fetch.IsDone();
        }));
        values.Activate();
        return fetch.Value();
    }

    // Declared first so that it is destroyed last: the engine still writes files here while it
    // shuts down.
    TemporaryDirectory data;
    LogCapture log;
    std::optional<Engine> engine;
};

TEST_F(ProviderTest, AnalyticsAreWrittenWhenToldAfterAWhileAndAtExit) {
    auto& analytics = Launch<FileAnalytics>();
    analytics.Activate({.dataSending = true});
    analytics.ReportEvent("first \"one\"");
    Run(1.0f);
    EXPECT_EQ(data.Read("analytics.jsonl"), "");

    // Sends only what has been reported so far; "second" comes later and stays in the buffer until
    // the interval has passed.
    analytics.SendEventsBuffer();
    analytics.ReportEvent("second", R"({"level":1})");
    EXPECT_EQ(data.Read("analytics.jsonl"), R"({"name":"first \"one\""})"
                                            "\n");

    Run(analytics.sendInterval + 0.1f);
    EXPECT_THAT(data.Read("analytics.jsonl"),
                EndsWith("}\n"
                         R"({"name":"second","parameters":{"level":1}})"
                         "\n"));

    analytics.ReportEvent("last");
    // Ending the engine has to write the buffered event. `analytics` dangles afterwards, so only
    // the file is examined.
    engine.reset();
    EXPECT_THAT(data.Read("analytics.jsonl"), EndsWith("{\"name\":\"last\"}\n"));
}

TEST_F(ProviderTest, AnalyticsRotateAtTheLimitAndWaitOutAFileThatCannotBeWritten) {
    auto& analytics = Launch<FileAnalytics>();
    analytics.Activate({.dataSending = true});
    // Each line here takes 13 bytes with its newline. "a" and "b" make 26, which fits into 30; "c"
    // would make 39, so it starts a new file.
    analytics.sizeLimit = 30;
    // A directory of the same name makes the file impossible to open for writing, so "a" has to be
    // kept until a later send.
    std::filesystem::create_directory(data.Path() / "analytics.jsonl");
    analytics.ReportEvent("a");
    analytics.SendEventsBuffer();
    std::filesystem::remove(data.Path() / "analytics.jsonl");

    for (const char* name : {"b", "c"}) {
        analytics.ReportEvent(name);
        analytics.SendEventsBuffer();
    }
    EXPECT_EQ(data.Read("analytics.1.jsonl"), "{\"name\":\"a\"}\n{\"name\":\"b\"}\n");
    EXPECT_EQ(data.Read("analytics.jsonl"), "{\"name\":\"c\"}\n");
}

TEST_F(ProviderTest, RemoteValuesComeBeforeTheDefaultsOnceActivated) {
    data.Write("remote_config.json", R"({"z": "file", "b": "file"})");
    auto& values = Launch<JsonRemoteValues>();
    values.SetDefaults({{"a", "default"}, {"b", "default"}});
    values.Fetch();
    EXPECT_EQ(values.GetValue("b"), "default");

    values.Activate();
    // The file's keys come first and in the file's order, not sorted. "b" appears once, with the
    // file's value, and only "a" is left to the defaults.
    EXPECT_EQ(values.AllValues(),
              (std::vector<RemoteValue>{{"z", "file"}, {"b", "file"}, {"a", "default"}}));
}

TEST_F(ProviderTest, AChangedFileGivesOneNoticeWithItsKeysOrItsError) {
    data.Write("remote_config.json", R"({"same": "1", "changed": "1", "gone": "1"})");
    auto& values = Launch<JsonRemoteValues>();
    std::vector<RemoteUpdate> updates;
    values.onUpdate.Add(&values, [&](const RemoteUpdate& update) { updates.push_back(update); });
    // Sets the values that the first change is compared with: "same" stays out of the notice,
    // while the removed "gone" counts as updated.
    FetchAndActivate(values);

    // The second text is valid JSON but two bytes over the limit, so its size is the only reason
    // to refuse it.
    for (const std::string& text : {std::string(R"({"same": "1", "changed": "2"})"),
                                    "{}" + std::string(values.sizeLimit, ' ')}) {
        data.Write("remote_config.json", text);
        Run(3.0f);
    }
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_THAT(updates[0].error, IsEmpty());
    EXPECT_THAT(updates[0].updatedKeys, ElementsAre("changed", "gone"));
    EXPECT_THAT(updates[1].error, testing::HasSubstr("too large"));
}

TEST_F(ProviderTest, EveryFailedDownloadIsLoggedAndKeepsTheCachedValues) {
    LoopbackServer server;
    server.Answer(200, R"({"key": "good"})");
    auto& earlier = Launch<JsonRemoteValues>();
    earlier.address = server.Address();
    ASSERT_TRUE(FetchAndActivate(earlier));

    // In order: a refused connection, no answer in time, an error status with a usable body, text
    // that isn't JSON, the wrong outer type, a value that isn't a string, and an oversized body.
    const struct {
        std::string address;
        int code;
        std::string body;
    } failures[] = {
        {LoopbackServer::refusingAddress, 200, "{}"},
        {server.Address("/hang"), 200, "{}"},
        {server.Address(), 500, R"({"key": "bad"})"},
        {server.Address(), 200, "<html>\xff"},
        {server.Address(), 200, "[]"},
        {server.Address(), 200, R"({"key": "bad", "number": 1})"},
        {server.Address(), 200, "{}" + std::string(100'000, ' ')},
    };
    // This launch ends `earlier`, so "good" can only come from what was stored in the data
    // directory.
    auto& values = Launch<JsonRemoteValues>();
    values.timeLimit = 0.3f;
    for (const auto& [address, code, body] : failures) {
        values.address = address;
        server.Answer(code, body);
        EXPECT_FALSE(FetchAndActivate(values)) << address << body.substr(0, 40);
        EXPECT_EQ(values.GetValue("key"), "good");
    }
    // The capture spans the whole test, so the successful fetch must not have logged a warning
    // either.
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), std::size(failures));
}

TEST_F(ProviderTest, AHapticPatternPlaysOutWhilePausedUnlessAnotherReplacesIt) {
    auto& haptics = Launch<RumbleHaptics>();
    std::vector<float> strengths;
    engine->GetScene().Get<Device>().rumble = [&](float strength, float) {
        strengths.push_back(strength);
    };
    // With game time stopped, the pattern can only advance if it doesn't depend on scaled time.
    engine->GetScene().time.scale = 0.0f;

    haptics.Play(HapticPreset::Failure);
    haptics.Play(HapticPreset::Success);
    Run(1.0f);
    // The exact count catches pulses left over from the replaced pattern, and the assertion guards
    // the indexing below.
    ASSERT_EQ(strengths.size(), 3u);
    EXPECT_THAT(strengths[2], Gt(strengths[1]));
}

}  // namespace
}  // namespace rebloom
