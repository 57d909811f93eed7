/*
 * Downloads over HTTP with libcurl on a worker thread. The constructor starts the worker, `Fetch`
 * sets up the transfer, `Perform` drives it until it ends or a stop is requested, and `Append`
 * gathers the body. The response belongs to the worker until `isDone` is set.
 */
#include "engine/net/http_request.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace rebloom {
namespace {

constexpr long maxRedirects = 5;
// The longest single wait; network activity or a stop request ends it sooner.
constexpr int pollMilliseconds = 1000;

struct Download {
    std::string body;
    std::size_t sizeLimit = 0;
    bool isTooLarge = false;
};

// Checks before it appends, so the body stays within the limit. With a limit of 100 and 80 bytes
// held, 20 more are accepted, but 30 are refused and end the transfer. The unnamed size is 1 by
// curl's contract.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    download.isTooLarge = download.body.size() + count > download.sizeLimit;
    if (download.isTooLarge) {
        return CURL_WRITEFUNC_ERROR;
    }
    download.body.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const std::string& address, const HttpOptions& options) {
    const bool isSecure = curl_strnequal(address.c_str(), "https:", 6) != 0;
    const long timeLimit = std::max<long>(options.timeLimit.count(), 1);  // 0 would mean forever
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    // This also binds redirects, so an https address cannot be led to plain http.
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOBODY, options.method == HttpMethod::Head ? 1L : 0L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, timeLimit);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, maxRedirects);
    // Signals concern the whole process, and this runs on a worker thread.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // does not wait for a stuck name lookup
}

CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(),
                                                                       curl_multi_cleanup);
    // Declared after `driver` so that it is unregistered before the handle is cleaned up. Curl
    // allows the wakeup from another thread, so a stop need not wait for the poll to time out.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(driver.get(), &queued);
    // Without a message the transfer had not finished, as after a stop, and so it counts as
    // aborted.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The message does not survive this call, which is why the result was copied out first.
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

HttpResponse Fetch(const std::string& address, const HttpOptions& options,
                   const std::stop_token& stop) {
    // A static is initialized once even when several workers arrive together.
    [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(),
                                                                       curl_easy_cleanup);
    Download download;
    download.sizeLimit = options.sizeLimit;
    Configure(transfer.get(), address, options);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &download);

    // An error status such as 404 is still `CURLE_OK` here and keeps its code and body. Code 0
    // marks a transfer that failed.
    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK) {
        return {0, "",
                download.isTooLarge ? "The answer is too large" : curl_easy_strerror(result)};
    }
    long code = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &code);
    return {static_cast<int>(code), std::move(download.body), ""};
}

}  // namespace

std::string HttpResponse::Problem() const {
    return failure.empty() ? fmt::format("The server answered {}", code) : failure;
}

// The worker holds `this`, so the request must stay in place while it runs. `isDone` is set last,
// so that whoever sees it finds the response complete.
HttpRequest::HttpRequest(std::string address, HttpOptions options)
    : worker([this, address = std::move(address), options](const std::stop_token& stop) {
          response = Fetch(address, options, stop);
          isDone = true;
      }) {}

}  // namespace rebloom
