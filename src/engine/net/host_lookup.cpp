#include "engine/net/host_lookup.h"

#include <atomic>
#include <thread>

#include <netdb.h>

namespace rebloom {
namespace {

std::vector<HostAddress> Resolve(const std::string& hostName) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;  // lists each address once
    addrinfo* list = nullptr;
    if (getaddrinfo(hostName.c_str(), nullptr, &wanted, &list) != 0) {
        return {};
    }
    std::vector<HostAddress> addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0,
                        NI_NUMERICHOST) == 0) {
            addresses.push_back({text, entry->ai_family == AF_INET});
        }
    }
    freeaddrinfo(list);
    return addresses;
}

}  // namespace

struct HostLookup::Result {
    std::vector<HostAddress> addresses;  // the worker's until `isDone`
    std::atomic<bool> isDone = false;
};

HostLookup::HostLookup(std::string hostName) : result(std::make_shared<Result>()) {
    // The system's resolver cannot be interrupted, so its thread shares the result and is let go.
    std::thread([result = result, hostName = std::move(hostName)] {
        result->addresses = Resolve(hostName);
        result->isDone = true;
    }).detach();
}

bool HostLookup::IsDone() const {
    return result->isDone;
}

const std::vector<HostAddress>& HostLookup::Addresses() const {
    return result->addresses;
}

}  // namespace rebloom
