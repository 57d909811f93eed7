/*
 * Publishes remote configuration records and checks which one the game ends up using. Records
 * reach it through a JSON file in the data directory or, in the last test, through an HTTP address
 * that fails. The built-in record has an interval of 5 and the published ones have other values,
 * so the number read back tells which record served. LogCapture and the recorded ab_group events
 * show how the values were handled on the way.
 */
#include "game/services/remote_config/remote_config.h"

#include <fstream>

#include "game/services/ads/advertising.h"
#include "game/services/remote_config/remote_config_manager.h"
#include "tests/support/loopback_server.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The numbers come as text and are inserted unquoted, so a caller can also pass what is no valid
// number, such as NaN or a quoted "7". Doubled braces are how fmt writes a literal one.
std::string Record(int type, std::string_view timeout, std::string_view stepUp = "1",
                   std::string_view max = "99") {
    return fmt::format(R"({{"configType":{},"timeout_int_ads":{},"step_up":{},"max":{}}})", type,
                       timeout, stepUp, max);
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// this returns.
void Publish(const Playground& play, std::vector<Json::Member> values) {
    std::ofstream(play.DataDirectory() / "remote_config.json") << Json::Object(values).Text();
}

PlaygroundOptions Options(std::string_view campaign, std::string_view address = "") {
    return {.sceneOverrides = fmt::format(
                R"({{"//Providers": {{"components": {{"FixedAttribution": {{"campaign": "{}"}},
                                                     "JsonRemoteValues": {{"address": "{}"}}}}}},
                    "//RemoteConfig": {{"components": {{"RemoteConfig": {{
                        "defaultValues": [], "defaultConfig": {{"timeout_int_ads": 5}}}}}}}}}})",
                campaign, address)};
}

RemoteConfig& Config(const Playground& play) {
    return *play->remoteConfigManager->remoteConfig;
}

TEST(RemoteConfig, TheCampaignChoosesTheFirstRecordOfItsTypeOrElseTheGeneralOne) {
    // The first campaign reaches the type 1 records and takes 11 from the earlier one, not 12 from
    // the later. The other two end at 10, from the type 0 record.
    const std::pair<const char*, float> cases[] = {
        {"Summer_LO001_lo002", 11.0f}, {"lo002", 10.0f}, {" ", 10.0f}};
    for (const auto& [campaign, interval] : cases) {
        Playground play("flat", Options(campaign));
        Publish(play, {{"general", Record(0, "10")},
                       {"first", Record(1, "11")},
                       {"also", Record(1, "12")},
                       {"ab_group", "b"}});
        // The game has already started once without the file, which gave the group "base". The
        // restart reads the file and reports "b", so the event list holds both.
        play.Restart();
        EXPECT_EQ(play->advertising->intervalBetweenInterstitial, interval) << campaign;
        EXPECT_THAT(play.Events("ab_group"),
                    ElementsAre(R"(ab_group {"ab_group":"base"})", R"(ab_group {"ab_group":"b"})"));
    }
}

TEST(RemoteConfig, AnUpdateTakesEffectInPlayAndABadRecordLeavesItsKeyWithout) {
    Playground play("flat", Options(""));
    EXPECT_EQ(Config(play).CurrentConfig().timeout_int_ads, 5.0f);
    // No restart happens here: the running game has to notice the changed file within the 2 s.
    const auto publish = [&](std::vector<Json::Member> values) {
        Publish(play, std::move(values));
        play.Run(2s);
        return Config(play).CurrentConfig().timeout_int_ads;
    };
    EXPECT_EQ(publish({{"general", Record(0, "10")}, {"ab_group", ""}}), 10.0f);
    EXPECT_EQ(Config(play).AbGroup(), "base");

    // The seconds set the ad clock, and are saved with it: only ones that it can count are taken.
    for (const char* number : {"-1", "1e39", "1e999", "NaN", "\"7\""}) {
        for (const std::string& bad :
             {Record(0, number), Record(0, "10", number), Record(0, "10", "1", number)}) {
            // Going back to 10 first makes the later 5 a real change. It also comes before the log
            // capture, so the two warnings below belong to the two bad publications.
            ASSERT_EQ(publish({{"general", Record(0, "10")}}), 10.0f);
            const LogCapture log;
            // With no record left the built-in one serves, since the defaults hold none.
            EXPECT_EQ(publish({{"general", bad}}), 5.0f) << bad;
            EXPECT_EQ(publish({{"general", bad}, {"spare", Record(0, "8")}}), 8.0f);
            EXPECT_THAT(log.Lines(LogLevel::Warning),
                        ElementsAre(HasSubstr("key 'general'"), HasSubstr("key 'general'")));
        }
    }
    // Updates during play do not report the group again; the one event is from the start.
    EXPECT_EQ(play.Events("ab_group").size(), 1u);
}

TEST(RemoteConfig, ARecordOfANegativeTypeIsParsedButServesNoCampaign) {
    Playground play("flat", Options(""));
    const LogCapture log;
    // The record counts as parsed and causes no warning, yet the interval stays at the built-in 5
    // until a type 0 record joins it.
    Publish(play, {{"odd", Record(-3, "9")}});
    play.Run(2s);
    EXPECT_EQ(Config(play).CurrentConfig().timeout_int_ads, 5.0f);
    Publish(play, {{"odd", Record(-3, "9")}, {"general", Record(0, "10")}});
    play.Run(2s);
    EXPECT_EQ(Config(play).CurrentConfig().timeout_int_ads, 10.0f);
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
    EXPECT_THAT(log.Lines(LogLevel::Info), Contains("Remote Config: Parsed configs: 1"));
    EXPECT_THAT(log.Lines(LogLevel::Info), Contains("Remote Config: Parsed configs: 2"));
}

TEST(RemoteConfig, GivesUpAfterSixFetchesAndFallsBackOnTheBuiltInRecord) {
    LoopbackServer server;
    server.Answer(503);
    const LogCapture log;
    Playground play("flat", Options("", server.Address()));
    // The ab_group event marks the end of the fetching, so the request count is read only after
    // the last attempt.
    ASSERT_TRUE(Eventually([&] {
        play.RunFrames();
        return !play.Events("ab_group").empty();
    }));
    EXPECT_EQ(server.Requests(), 6);
    EXPECT_THAT(log.Lines(LogLevel::Info), Contains(HasSubstr("Giving up.")));
    EXPECT_EQ(play->advertising->intervalBetweenInterstitial, 5.0f);
}

}  // namespace
}  // namespace rebloom
