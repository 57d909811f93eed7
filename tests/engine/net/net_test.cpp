/*
 * Checks HTTP requests, host lookups and pings using loopback servers and addresses. The work goes
 * on in the background, so a test polls through Eventually before it reads a result, and the two
 * Await helpers wrap that wait for requests and pings. LoopbackServer answers plain HTTP, while
 * SelfSignedServer provides the TLS server for the certificate test.
 */
#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "engine/net/host_lookup.h"
#include "engine/net/http_request.h"
#include "engine/net/ping.h"
#include "tests/support/loopback_server.h"

namespace rebloom {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The response is returned by value because the request ends with this function.
HttpResponse Await(const std::string& address, HttpOptions options = {}) {
    const HttpRequest request(address, options);
    EXPECT_TRUE(Eventually([&] { return request.IsDone(); }));
    return request.Response();
}

PingStatus Await(Ping&& ping) {
    // The outcome of the wait isn't checked here: a ping that never ends comes back as Pending and
    // fails the caller's comparison.
    Eventually([&] { return ping.Poll() != PingStatus::Pending; });
    return ping.Poll();
}

/// A server whose certificate names it rightly, but is signed by nobody but itself.
std::unique_ptr<httplib::SSLServer> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // This name belongs to the certificate and is edited in place, so it must not be freed on its
    // own.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, which is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from now for an hour, so a refusal can't be put down to the dates.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), std::chrono::seconds(1h).count());
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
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
    // The body is one byte longer than the sizeLimit of 4999 used below, which tests the limit at
    // its edge.
    server.Answer(200, std::string(5000, 'x'));

    EXPECT_THAT(Await(LoopbackServer::refusingAddress).failure, HasSubstr("connect"));
    EXPECT_THAT(Await(server.Address("/hang"), {.timeLimit = 50ms}).failure, HasSubstr("Timeout"));
    EXPECT_THAT(Await(server.Address(), {.sizeLimit = 4999}).failure, HasSubstr("too large"));
    EXPECT_THAT(Await("file:///dev/null").failure, HasSubstr("protocol"));
}

TEST(HttpRequest, RefusesACertificateThatNobodyVouchesFor) {
    const auto server = SelfSignedServer();
    // Binding before the thread starts makes the port known here and leaves only the listening to
    // the thread.
    const int port = server->bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { server->listen_after_bind(); });
    Eventually([&] { return server->is_running(); });

    EXPECT_THAT(Await("https://127.0.0.1:" + std::to_string(port)).failure,
                HasSubstr("certificate"));
    // The jthread joins when it goes out of scope, before the server is destroyed. Without this
    // stop listen_after_bind wouldn't return and the test would hang.
    server->stop();
}

TEST(HttpRequest, CanBeDroppedWhileTheServerHangs) {
    LoopbackServer server;
    // With a limit of 24 hours no timeout can rescue the test: if dropping the request waited for
    // the server, it would hang. The wait for one request makes sure that it is really under way.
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
    // Whether a user may open an ICMP socket depends on the system's settings, so a refusal skips
    // the test instead of failing it.
    if (status == PingStatus::NotPermitted) {
        GTEST_SKIP() << "this user may open no ICMP socket";
    }
    EXPECT_EQ(status, PingStatus::Success);
}

TEST(Ping, EndsWithoutAnIpv4AddressOrOutOfTime) {
    EXPECT_EQ(Await(Ping("")), PingStatus::UnknownHost);
    // An IPv6 address is valid but offers no IPv4 one to ping, so it ends like an unknown host.
    EXPECT_EQ(Await(Ping("::1")), PingStatus::UnknownHost);
    EXPECT_EQ(Await(Ping("127.0.0.1", {.timeLimit = 0ms})), PingStatus::TimedOut);
}

}  // namespace
}  // namespace rebloom
