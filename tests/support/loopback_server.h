#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace rebloom {

/// Polls `isDone` in real time, and gives up after far longer than any test should need.
template <class Condition>
bool Eventually(Condition isDone) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A web server on this machine. "/hang" never answers; every other path gives the set answer.
class LoopbackServer {
public:
    /// An address at which nothing listens.
    static constexpr const char* refusingAddress = "http://127.0.0.1:1/";

    LoopbackServer() {
        server.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
            ++requests;
            isClosing.wait(false);
        });
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard guard(mutex);
            ++requests;
            lastMethod = request.method;
            response.status = code;
            response.set_content(body, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        Eventually([&] { return server.is_running(); });
    }

    ~LoopbackServer() {
        isClosing = true;
        isClosing.notify_all();
        server.stop();
        thread.join();
    }

    std::string Address(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    void Answer(int newCode, std::string newBody = "") {
        const std::lock_guard guard(mutex);
        code = newCode;
        body = std::move(newBody);
    }

    int Requests() const { return requests; }

    std::string LastMethod() {
        const std::lock_guard guard(mutex);
        return lastMethod;
    }

private:
    std::mutex mutex;  // guards the three below
    int code = 200;
    std::string body;
    std::string lastMethod;

    std::atomic<int> requests = 0;
    std::atomic<bool> isClosing = false;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace rebloom
