#include <gmock/gmock.h>

#include "engine/net/host_lookup.h"
#include "engine/net/http_request.h"
#include "engine/net/ping.h"
#include "tests/support/loopback_server.h"

namespace rebloom {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResponse Await(const std::string& address, HttpOptions options = {}) {
    const HttpRequest request(address, options);
    EXPECT_TRUE(Eventually([&] { return request.IsDone(); }));
    return request.Response();
}

PingStatus Await(Ping&& ping) {
    Eventually([&] { return ping.Poll() != PingStatus::Pending; });
    return ping.Poll();
}

TEST(HttpRequest, GetsTheBodyAndHeadOnlyTheCode) {
    LoopbackServer server;
    server.Answer(200, "hello");
    EXPECT_EQ(Await(server.Address()).body, "hello");

    EXPECT_TRUE(Await(server.Address(), {.method = HttpMethod::Head}).IsOk());
    EXPECT_EQ(server.LastMethod(), "HEAD");

    server.Answer(503);
    EXPECT_FALSE(Await(server.Address()).IsOk());
}

TEST(HttpRequest, FailsOnRefusalSilenceExcessAndOtherProtocols) {
    LoopbackServer server;
    server.Answer(200, std::string(5000, 'x'));

    EXPECT_THAT(Await(LoopbackServer::refusingAddress).failure, HasSubstr("connect"));
    EXPECT_THAT(Await(server.Address("/hang"), {.timeLimit = 50ms}).failure, HasSubstr("Timeout"));
    EXPECT_THAT(Await(server.Address(), {.sizeLimit = 4999}).failure, HasSubstr("too large"));
    EXPECT_THAT(Await("file:///dev/null").failure, HasSubstr("protocol"));
}

TEST(HttpRequest, CanBeDroppedWhileTheServerHangs) {
    LoopbackServer server;
    const HttpRequest request(server.Address("/hang"), {.timeLimit = 24h});
    ASSERT_TRUE(Eventually([&] { return server.Requests() == 1; }));
    EXPECT_FALSE(request.IsDone());
}

TEST(HostLookup, TellsTheFamiliesApart) {
    const HostLookup four("127.0.0.1");
    const HostLookup six("::1");
    ASSERT_TRUE(Eventually([&] { return four.IsDone() && six.IsDone(); }));

    EXPECT_EQ(four.Addresses().at(0).text, "127.0.0.1");
    EXPECT_TRUE(four.Addresses().at(0).isIpv4);
    EXPECT_FALSE(six.Addresses().at(0).isIpv4);
}

TEST(Ping, HearsTheEchoOfThisMachine) {
    const PingStatus status = Await(Ping("127.0.0.1"));
    if (status == PingStatus::NotPermitted) {
        GTEST_SKIP() << "this user may open no ICMP socket";
    }
    EXPECT_EQ(status, PingStatus::Success);
}

TEST(Ping, EndsWithoutAnIpv4AddressOrOutOfTime) {
    EXPECT_EQ(Await(Ping("")), PingStatus::UnknownHost);
    EXPECT_EQ(Await(Ping("::1")), PingStatus::UnknownHost);
    EXPECT_EQ(Await(Ping("127.0.0.1", {.timeLimit = 0ms})), PingStatus::TimedOut);
}

}  // namespace
}  // namespace rebloom
