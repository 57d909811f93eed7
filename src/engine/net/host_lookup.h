#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rebloom {

struct HostAddress {
    std::string text;
    bool isIpv4 = false;
};

/// Resolves a host name in the background. Poll `IsDone`; dropping it earlier does not wait.
class HostLookup {
public:
    explicit HostLookup(std::string hostName);

    bool IsDone() const;
    /// Once done: the addresses in the resolver's order, none if the lookup failed.
    const std::vector<HostAddress>& Addresses() const;

private:
    struct Result;
    std::shared_ptr<Result> result;
};

}  // namespace rebloom
