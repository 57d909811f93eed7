#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/host_lookup.h"

namespace rebloom {

enum class PingStatus { Pending, Success, TimedOut, UnknownHost, NotPermitted, Unreachable };

std::string_view Describe(PingStatus status);

struct PingOptions {
    std::chrono::milliseconds timeLimit{5000};
    std::size_t payloadSize = 32;  // zero bytes
    int timeToLive = 64;
    bool dontFragment = true;
};

/// One ICMP echo to an IPv4 address or a host name. It never blocks: call `Poll` every frame.
class Ping {
public:
    explicit Ping(std::string host, PingOptions options = {});
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    PingStatus Poll();

private:
    PingStatus Send();
    bool ReceiveReply() const;

    PingOptions options;
    std::chrono::steady_clock::time_point deadline;
    HostLookup lookup;
    PingStatus status = PingStatus::Pending;
    int descriptor = -1;
    bool isRaw = false;
    std::uint16_t sequence;
};

}  // namespace rebloom
