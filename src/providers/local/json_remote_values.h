#pragma once

#include <filesystem>

#include "providers/remote_values.h"

namespace rebloom {

/// Remote values as one JSON object of keys and texts. It comes from `address` if that is set, and
/// else from `remote_config.json` in the data directory, which is watched for changes. The last
/// good values are cached beside it, and are in force from the next start on.
class JsonRemoteValues : public RemoteValues {
public:
    std::string address;         // http or https
    float timeLimit = 5.0f;      // seconds
    int sizeLimit = 65'536;      // bytes
    float watchInterval = 1.0f;  // seconds

    FIELDS(address, timeLimit, sizeLimit, watchInterval)

    Pending<std::string> CheckDependencies() override { return std::string(available); }
    void SetDefaults(std::vector<RemoteValue> values) override { defaults = std::move(values); }
    Pending<bool> Fetch() override;
    bool DidLastFetchSucceed() const override { return didLastFetchSucceed; }
    Pending<bool> Activate() override;
    std::vector<RemoteValue> AllValues() const override;

    void Check(Problems& problems) const override;

private:
    /// The source's text, or why there is none.
    struct Document {
        std::string text;
        std::string error;

        bool operator==(const Document&) const = default;
    };

    void Awake() override;

    Document ReadDocument(const std::filesystem::path& path) const;
    std::string Accept(const Document& document);
    bool EndFetch(const Document& document);
    Routine download(Pending<bool> outcome);
    Routine watchFile(Document lastSeen);

    std::filesystem::path directory;
    std::vector<RemoteValue> defaults;
    std::vector<RemoteValue> fetched;
    std::vector<RemoteValue> active;
    bool didLastFetchSucceed = false;
    RoutineHandle watching;
};

}  // namespace rebloom
