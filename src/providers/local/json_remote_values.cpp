/*
 * Keeps two sets of keys and texts: the last accepted document, and the active values that the
 * game reads. Awake fills both from the cache, Fetch replaces the first from an address or a local
 * file, and Activate copies it to the second and caches it. Documents are taken whole or not at
 * all, so a bad one leaves the earlier values in place. After a local fetch a routine watches the
 * file and announces changes without activating them.
 */
#include "providers/local/json_remote_values.h"

#include "engine/base/files.h"
#include "engine/net/http_request.h"
#include "engine/store/preferences.h"

namespace rebloom {
namespace {

using Values = std::vector<RemoteValue>;

constexpr const char* sourceName = "remote_config.json";
constexpr const char* cacheName = "remote_config.cache.json";

std::string TextOf(const Values& values) {
    Json object = Json::Object();
    for (const auto& [key, value] : values) {
        object.Set(key, value);
    }
    return object.Text();
}

// Lists new and altered keys first, then those that are gone. From a=1, b=2 to a=3, c=4 it gives
// a, c, b. The second loop compares keys alone, so an altered value is not listed twice.
std::vector<std::string> ChangedKeys(const Values& before, const Values& after) {
    std::vector<std::string> keys;
    for (const RemoteValue& value : after) {
        if (std::ranges::count(before, value) == 0) {
            keys.push_back(value.key);
        }
    }
    for (const RemoteValue& value : before) {
        if (std::ranges::count(after, value.key, &RemoteValue::key) == 0) {
            keys.push_back(value.key);
        }
    }
    return keys;
}

}  // namespace

void JsonRemoteValues::Awake() {
    directory = GetScene().Get<Preferences>().Directory();
    // A missing cache reads as an empty object and passes without a warning.
    if (const std::string error = Accept(ReadDocument(directory / cacheName)); !error.empty()) {
        LogWarning("The cached remote values are ignored: {}", error);
    }
    active = fetched;
}

Pending<bool> JsonRemoteValues::Fetch() {
    if (!address.empty()) {
        Pending<bool> outcome;
        // The caller gets the outcome while it is still pending, and the routine resolves it when
        // the request ends.
        StartRoutine(download(outcome));
        return outcome;
    }
    const Document document = ReadDocument(directory / sourceName);
    // An earlier watcher would otherwise go on and announce the same changes a second time. The
    // new one starts from the document just read, so it reports only later edits.
    watching.Stop();
    watching = StartRoutine(watchFile(document));
    return EndFetch(document);
}

Pending<bool> JsonRemoteValues::Activate() {
    if (active != fetched) {
        active = fetched;
        // A failed write costs only the cache, since the values are already active.
        if (!directory.empty() && !WriteFileAtomically(directory / cacheName, TextOf(active))) {
            LogInfo("The remote values cannot be cached in {}.", directory.string());
        }
    }
    return true;
}

std::vector<RemoteValue> JsonRemoteValues::AllValues() const {
    Values values = active;
    for (const RemoteValue& fallback : defaults) {
        // Defaults fill gaps only: active a=1 with defaults a=0, b=2 gives a=1, b=2.
        if (std::ranges::count(active, fallback.key, &RemoteValue::key) == 0) {
            values.push_back(fallback);
        }
    }
    return values;
}

/// A file that is not there holds no values.
JsonRemoteValues::Document JsonRemoteValues::ReadDocument(const std::filesystem::path& path) const {
    std::error_code error;
    if (directory.empty() || !std::filesystem::exists(path, error)) {
        return {.text = "{}"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Tested before reading, so that an oversized file is never loaded.
    if (!error && std::cmp_greater(size, sizeLimit)) {
        return {.error = "The file is too large"};
    }
    const std::optional<std::string> text = error ? std::nullopt : ReadFile(path);
    return text ? Document{.text = *text} : Document{.error = "The file cannot be read"};
}

/// Takes the whole document as the fetched values, or returns why it takes none of it.
std::string JsonRemoteValues::Accept(const Document& document) {
    std::string error = document.error;
    // After a read error the empty Json is a mere filler, because the next test returns before
    // anyone looks at it.
    const std::optional<Json> json = error.empty() ? Json::Parse(document.text, &error) : Json();
    if (!error.empty()) {
        return error;
    }
    const auto isText = [](const Json::Member& member) { return member.second.IsText(); };
    // Judged before the old values are cleared. A single number, as in {"a":1}, rejects the whole
    // document.
    if (!json || !json->IsObject() || !std::ranges::all_of(json->Members(), isText)) {
        return "It is not one object of keys and texts";
    }
    fetched.clear();
    for (const auto& [key, value] : json->Members()) {
        fetched.push_back({key, value.AsText()});
    }
    return "";
}

bool JsonRemoteValues::EndFetch(const Document& document) {
    const std::string error = Accept(document);
    didLastFetchSucceed = error.empty();
    if (!didLastFetchSucceed) {
        LogWarning("The remote values cannot be fetched: {}", error);
    }
    return didLastFetchSucceed;
}

Routine JsonRemoteValues::download(Pending<bool> outcome) {
    const HttpOptions options{.timeLimit = std::chrono::milliseconds(std::lround(timeLimit * 1000)),
                              .sizeLimit = static_cast<size_t>(sizeLimit)};
    const HttpRequest request(address, options);
    // The request lives in the routine's own frame, so the captured reference holds across the
    // wait.
    co_await Until([&] { return request.IsDone(); });
    const HttpResponse& response = request.Response();
    // A failed response passes its problem on as the document's error, and Accept then refuses it.
    outcome.Resolve(EndFetch({response.body, response.IsOk() ? "" : response.Problem()}));
}

Routine JsonRemoteValues::watchFile(Document lastSeen) {
    const std::filesystem::path source = directory / sourceName;
    while (true) {
        // The lower bound keeps an interval of 0 from reading the file without a pause.
        co_await Seconds(std::max(watchInterval, Time::step), Clock::Unscaled);
        if (const Document document = ReadDocument(source); document != lastSeen) {
            // Remembered before it is judged, so a broken document is announced once and not at
            // every interval.
            lastSeen = document;
            const std::string error = Accept(document);
            // The comparison is with the active values, so a key is listed again at later changes
            // until it is activated.
            onUpdate.Invoke({error, ChangedKeys(active, fetched)});
        }
    }
}

// Without a limit a server could keep the fetch waiting, or send more than any record needs.
void JsonRemoteValues::Check(Problems& problems) const {
    problems.Require(timeLimit > 0.0f, "timeLimit", "must be above 0");
    problems.Require(sizeLimit > 0, "sizeLimit", "must be above 0");
}

REGISTER_COMPONENT(JsonRemoteValues);

}  // namespace rebloom
