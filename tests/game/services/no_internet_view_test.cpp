/*
 * Checks how the no-internet view tests the connection, by ping or by web request, against a
 * server on the loopback address. A test starts a check by the button or by the 10 s interval,
 * runs frames until isChecking clears, and reads the result from whether the view is shown.
 */
#include "game/services/connectivity/no_internet_view.h"

#include "engine/net/ping.h"
#include "game/core/game_config.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/loopback_server.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

struct NoInternetViewTest : testing::Test {
    NoInternetViewTest() {
        view.hostNameOrAdress = "127.0.0.1";
        view.vantorWebRequestAdress = server.Address();
    }

    // Frames run inside the condition because the check advances with the game. ASSERT_TRUE needs
    // a void function, so this is kept apart from FindsConnection, which returns a value.
    void FinishCheck() {
        ASSERT_TRUE(view.isChecking);
        ASSERT_TRUE(Eventually([&] {
            play.RunFrames();
            return !view.isChecking;
        }));
    }

    bool FindsConnection() {
        view.OnCheckConnectionButtonClicked();
        FinishCheck();
        EXPECT_EQ(view.checkConnectionButton->canvasGroup->alpha, 1.0f);
        return !view.isShown;
    }

    // Members are built in this order and destroyed in reverse: the server outlives the game that
    // calls it, and view can bind only once play exists.
    LogCapture log;
    LoopbackServer server;
    Playground play{"flat", {.config = R"({"internetConnectionCheckInterval": 10})"}};
    NoInternetView& view = *play->ui->noInternetView;
};

TEST_F(NoInternetViewTest, AsShippedItNeverChecks) {
    EXPECT_FALSE(play.RunUntil([&] { return view.isChecking; }, 25s));
}

TEST_F(NoInternetViewTest, AFailedCheckCoversTheScreenUntilARetrySucceeds) {
    play->gameConfig->offlinePlay = false;
    view.useVantorWebRequest = true;
    server.Answer(503);
    ASSERT_TRUE(play.RunUntil([&] { return view.isChecking; }, 11s));
    EXPECT_EQ(view.checkConnectionButton->canvasGroup->alpha, 0.5f);
    // A click during a running check must not start a second one, hence the single request counted
    // below.
    view.OnCheckConnectionButtonClicked();
    FinishCheck();
    EXPECT_TRUE(view.isShown);
    EXPECT_EQ(server.Requests(), 1);

    server.Answer(200);
    play.Tap(view.checkConnectionButton->Object());
    ASSERT_TRUE(Eventually([&] {
        play.RunFrames();
        return !view.isShown;
    }));
    EXPECT_EQ(server.LastMethod(), "HEAD");
    // Nine seconds stay below the 10 s interval, so the success must not be followed by an early
    // check.
    EXPECT_FALSE(play.RunUntil([&] { return view.isChecking; }, 9s));
}

TEST_F(NoInternetViewTest, EveryKindOfFailureEndsTheCheckWithAWarning) {
    for (const char* host : {"", "::1"}) {
        view.hostNameOrAdress = host;
        EXPECT_FALSE(FindsConnection()) << host;
    }
    view.useVantorWebRequest = true;
    view.vantorWebRequestTimeout = 0;
    for (const std::string& address : {server.Address("/hang"), std::string("no address")}) {
        view.vantorWebRequestAdress = address;
        EXPECT_FALSE(FindsConnection()) << address;
    }
    // Two hosts and two addresses fail, which gives four warnings in total.
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 4u);
}

TEST_F(NoInternetViewTest, APingCountsWhereItIsPermittedUnlessABadOneIsSimulated) {
    Ping probe("127.0.0.1");
    // Whether a process may ping depends on the machine, so a separate ping finds out first and
    // sets the expected result.
    Eventually([&] { return probe.Poll() != PingStatus::Pending; });
    EXPECT_EQ(FindsConnection(), probe.Poll() != PingStatus::NotPermitted);

    view.simulateBadPing = true;
    EXPECT_FALSE(FindsConnection());
}

}  // namespace
}  // namespace rebloom
