/*
 * Sends a single ICMP echo and waits for its reply without blocking, one step per `Poll`. The
 * first polls wait for the host lookup; once it is done, `Send` opens and connects the socket, and
 * later polls read from it through `ReceiveReply`. The descriptor doubles as the state: below zero
 * means nothing has been sent. Any status but `Pending` is final.
 */
#include "engine/net/ping.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rebloom {
namespace {

// Wraps to 0 after 65535. Pings share the counter, so that those in flight at once can tell their
// replies apart.
std::uint16_t NextSequence() {
    static std::atomic<std::uint16_t> last = 0;
    return ++last;
}

std::uint16_t ProcessTag() {
    return static_cast<std::uint16_t>(getpid());
}

/// The payload is all zeros, so the header alone decides the checksum.
std::uint16_t ChecksumOf(const icmphdr& header) {
    std::array<std::uint16_t, sizeof header / 2> words;
    std::memcpy(words.data(), &header, sizeof header);
    std::uint32_t sum = 0;
    for (const std::uint16_t word : words) {
        sum += word;
        // Folds the carry back in, as one's complement addition asks: 0xf000 + 0x2000 = 0x11000
        // becomes 0x1001.
        sum = (sum & 0xffff) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

std::vector<std::uint8_t> EchoRequest(std::uint16_t sequence, std::size_t payloadSize) {
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.id = ProcessTag();
    header.un.echo.sequence = sequence;
    // Summed while the checksum field is still zero, so this has to follow the other fields.
    header.checksum = ChecksumOf(header);
    std::vector<std::uint8_t> packet(sizeof header + payloadSize);
    std::memcpy(packet.data(), &header, sizeof header);
    return packet;
}

}  // namespace

std::string_view Describe(PingStatus status) {
    // In the order of the enum, whose values are the indices.
    constexpr std::array names{"Pending",     "Success",      "TimedOut",
                               "UnknownHost", "NotPermitted", "Unreachable"};
    return names[static_cast<std::size_t>(status)];
}

// The time limit starts here, so the host lookup uses up part of it.
Ping::Ping(std::string host, PingOptions options)
    : options(options),
      deadline(std::chrono::steady_clock::now() + options.timeLimit),
      lookup(std::move(host)),
      sequence(NextSequence()) {}

Ping::~Ping() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

PingStatus Ping::Poll() {
    if (status != PingStatus::Pending) {
        return status;
    }
    const bool isSent = descriptor >= 0;
    // Read before the clock is checked, so a reply that arrived during a long frame still counts
    // after the deadline.
    if (isSent && ReceiveReply()) {
        status = PingStatus::Success;
    } else if (std::chrono::steady_clock::now() >= deadline) {
        status = PingStatus::TimedOut;
    } else if (!isSent && lookup.IsDone()) {
        status = Send();
    }
    return status;
}

PingStatus Ping::Send() {
    const auto host = std::ranges::find_if(lookup.Addresses(), &HostAddress::isIpv4);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (host == lookup.Addresses().end() ||
        inet_pton(AF_INET, host->text.c_str(), &target.sin_addr) != 1) {
        return PingStatus::UnknownHost;
    }

    constexpr int flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    descriptor = socket(AF_INET, SOCK_DGRAM | flags, IPPROTO_ICMP);
    // Without the right to a datagram ICMP socket, a raw one is tried, which usually takes more
    // privileges.
    isRaw = descriptor < 0;
    if (isRaw) {
        descriptor = socket(AF_INET, SOCK_RAW | flags, IPPROTO_ICMP);
    }
    if (descriptor < 0) {
        return PingStatus::NotPermitted;
    }

    const int discovery = options.dontFragment ? IP_PMTUDISC_DO : IP_PMTUDISC_DONT;
    setsockopt(descriptor, IPPROTO_IP, IP_MTU_DISCOVER, &discovery, sizeof discovery);
    setsockopt(descriptor, IPPROTO_IP, IP_TTL, &options.timeToLive, sizeof options.timeToLive);

    // Connecting keeps the packets of every other host out.
    const std::vector<std::uint8_t> packet = EchoRequest(sequence, options.payloadSize);
    const bool isSent =
        connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0 &&
        send(descriptor, packet.data(), packet.size(), 0) >= 0;
    return isSent ? PingStatus::Pending : PingStatus::Unreachable;
}

bool Ping::ReceiveReply() const {
    std::array<std::uint8_t, 256> packet;
    // The socket doesn't block: once the queue is empty, `recv` returns -1 and the loop ends.
    for (ssize_t size; (size = recv(descriptor, packet.data(), packet.size(), 0)) > 0;) {
        // A raw socket hands over the IP header too, and the echoes of other processes.
        const std::size_t start = isRaw ? (packet[0] & 0x0fu) * 4u : 0u;
        icmphdr header;
        // A first byte of 0x45 means 5 words of 4 bytes, so the ICMP header starts at 20 and 28
        // bytes are needed.
        if (static_cast<std::size_t>(size) < start + sizeof header) {
            continue;
        }
        std::memcpy(&header, packet.data() + start, sizeof header);
        // The sequence comes back in the byte order it was sent in, so neither side converts it.
        // On a datagram socket the kernel sets its own id, hence no comparison there.
        if (header.type == ICMP_ECHOREPLY && header.un.echo.sequence == sequence &&
            (!isRaw || header.un.echo.id == ProcessTag())) {
            return true;
        }
    }
    return false;
}

}  // namespace rebloom
