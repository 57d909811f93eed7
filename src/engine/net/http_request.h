#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

namespace rebloom {

enum class HttpMethod { Get, Head };

struct HttpOptions {
    HttpMethod method = HttpMethod::Get;
    std::chrono::milliseconds timeLimit{10'000};
    std::size_t sizeLimit = 1 << 20;  // bytes of body
};

struct HttpResponse {
    int code = 0;
    std::string body;
    std::string failure;  // why no whole answer came; empty when one did, whatever its code

    bool IsOk() const { return failure.empty() && code == 200; }
    /// What went wrong, for the log.
    std::string Problem() const;
};

/// One HTTP or HTTPS request on a thread of its own, with certificates checked. Poll `IsDone`;
/// dropping it earlier abandons the transfer at once.
class HttpRequest {
public:
    explicit HttpRequest(std::string address, HttpOptions options = {});

    bool IsDone() const { return isDone; }
    /// Once done.
    const HttpResponse& Response() const { return response; }

private:
    HttpResponse response;  // the worker's until `isDone`
    std::atomic<bool> isDone = false;
    std::jthread worker;
};

}  // namespace rebloom
