/*
 * Fetches remote values, parses them into configuration records and serves the one that suits the
 * player's install campaign. `Init` starts `configure`, which sets defaults, waits for the
 * manager, fetches, parses, reports the test group and finally waits for `Advertising` to learn
 * the campaign. Later updates from the service replace the records through `activateUpdate`. Other
 * code reads the result with `CurrentConfig`, which works at any stage because it falls back to a
 * built-in default.
 */
#include "game/services/remote_config/remote_config.h"

#include "engine/scene/calls.h"
#include "game/core/game.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/services/remote_config/remote_config_manager.h"
#include "providers/providers.h"

namespace rebloom {
namespace {

/// Reads as much of the record as it can, and returns the first thing wrong with it.
std::optional<std::string> Read(const std::string& text, ConfigModel& config) {
    std::string syntaxError;
    const std::optional<Json> json = Json::Parse(text, &syntaxError);
    if (!json) {
        return syntaxError;
    }
    std::vector<std::string> problems;
    Reader reader(problems, "record");
    // Lets a record carry fields that this build does not know; they do not make it invalid.
    reader.skipsUnknownFields = true;
    Codec<ConfigModel>::Read(config, *json, reader);
    return problems.empty() ? std::nullopt : std::optional(problems.front());
}

}  // namespace

// Any type is a record, served when the campaign asks for it; the seconds come from outside and
// set the ad clock, so they must be ones it can count.
void ConfigModel::Prepare(Problems& problems) const {
    const auto require = [&](std::string_view field, float seconds) {
        // Zero passes; -1, infinity and NaN are refused.
        problems.Require(std::isfinite(seconds) && seconds >= 0, field,
                         "must be finite and not negative");
    };
    require("timeout_int_ads", timeout_int_ads);
    require("step_up", step_up);
    require("max", max);
}

void RemoteConfig::Init(RemoteConfigManager& manager) {
    remoteConfigManager = manager;
    Service().onUpdate.Add(this, &RemoteConfig::ConfigUpdateListenerEventHandler);
    StartRoutine(configure());
}

ConfigModel RemoteConfig::CurrentConfig() const {
    // Tries the target type, then type 0, then the built-in default. With target 2 and records of
    // types 0 and 1, the type 0 record is returned. Among records of the same type, the first
    // wins.
    for (const int type : {currentTargetConfigType, 0}) {
        for (const ParsedConfig& parsed : parsedConfigs) {
            if (parsed.config.configType == type) {
                return parsed.config;
            }
        }
    }
    return defaultConfig;
}

void RemoteConfig::SetCurrentTargetConfigType(int type) {
    currentTargetConfigType = type;
    LogInfo("Remote Config: target config type setted to {}", type);
}

Routine RemoteConfig::configure() {
    LogInfo("Remote Config: Setting default values...");
    SetDefaults();
    LogInfo("Remote Config: Waiting for main module initialization...");
    co_await Until([this] { return remoteConfigManager->isInitializedSuccesfully; });
    // A failed fetch does not end the set-up: parsing goes on with whatever values the service
    // holds.
    co_await fetchFirst();

    ParseConfigs();
    ReadAbGroup();
    const Game& game = *remoteConfigManager->game;
    game.metrica->ab_group(abGroup);

    Advertising& advertising = *game.advertising;
    // The campaign decides the target type, so reading `CurrentConfig` earlier could take the
    // interval from the wrong record.
    co_await Until([&] { return advertising.isAttributionObtained; });
    // An interval saved in an earlier launch has grown with the advertisements watched, and the
    // served starting value must not undo that.
    if (!advertising.hasSavedIntervalBetweenInterstitial) {
        advertising.intervalBetweenInterstitial = CurrentConfig().timeout_int_ads;
    }
}

Routine RemoteConfig::fetchFirst() {
    LogInfo("Remote Config: First data fetching...");
    for (int failures = 0;;) {
        const Pending<bool> fetch = Service().Fetch();
        co_await fetch;
        if (fetch.Value()) {
            break;
        }
        // The count is of retries, not of fetches: with a limit of 3, failures 1 to 3 lead to
        // another try and the fourth gives up.
        if (++failures > firstFetchingAttemptsCount) {
            LogInfo("Remote Config: First data fetching has reached last attempt. Giving up.");
            co_return;
        }
        LogInfo("Remote Config: First data fetching has failed. Trying again...");
    }
    LogInfo("Remote Config: First data fetching is successfull.");
    // A completed fetch may still report an unsuccessful status; nothing is activated then.
    if (!Service().DidLastFetchSucceed()) {
        LogError("Remote Config: First data fetching task was successfull but status is not.");
        co_return;
    }

    LogInfo("Remote Config: First data fetching is successfull. Activating the data...");
    const Pending<bool> activation = Service().Activate();
    co_await activation;
    if (activation.Value()) {
        LogInfo("Remote Config: First data fetching and activating is completed.");
    } else {
        LogError("Remote Config: Activating task has failed.");
    }
}

void RemoteConfig::ConfigUpdateListenerEventHandler(const RemoteUpdate& update) {
    // On an error the records parsed earlier stay in use.
    if (!update.error.empty()) {
        LogWarning("Remote Config: Error occurred while listening: {}", update.error);
        return;
    }
    std::string keys;
    for (const std::string& key : update.updatedKeys) {
        keys += keys.empty() ? key : ", " + key;
    }
    LogInfo("Remote Config: Updated keys: {}", keys);
    StartRoutine(activateUpdate());
}

Routine RemoteConfig::activateUpdate() {
    const Pending<bool> activation = Service().Activate();
    co_await activation;
    // Replaces the records whether or not the activation succeeded. The current advertisement
    // interval is not touched, but its next increase uses the new step and cap. The group is read
    // again without another analytics event.
    ParseConfigs();
    ReadAbGroup();
}

void RemoteConfig::SetDefaults() {
    std::vector<RemoteValue> defaults{{std::string(abGroupKey), std::string(defaultAbGroup)}};
    for (const DefaultStringValue& entry : defaultValues) {
        if (!entry.key.empty()) {
            // Removing the older entry lets a later one win, so `defaultValues` can override the
            // built-in test group. Entries with an empty key are ignored.
            std::erase_if(defaults, [&](const RemoteValue& old) { return old.key == entry.key; });
            defaults.push_back(entry);
        }
    }
    Service().SetDefaults(std::move(defaults));
}

void RemoteConfig::ParseConfigs() {
    std::vector<ParsedConfig> records = Parse(Service().AllValues());
    // The local defaults step in only if not one served value is a readable record; the two sets
    // are not mixed.
    parsedConfigs = records.empty() ? Parse(defaultValues) : std::move(records);
    LogInfo("Remote Config: Parsed configs: {}", parsedConfigs.size());
}

std::vector<RemoteConfig::ParsedConfig> RemoteConfig::Parse(
    const std::vector<RemoteValue>& values) {
    std::vector<ParsedConfig> records;
    for (const auto& [key, text] : values) {
        // The test group is plain text rather than a record, and would otherwise cause a warning
        // at each parse.
        if (key == abGroupKey) {
            continue;
        }
        // A fresh model for each key, because `Read` may fill some fields before it finds a
        // problem.
        ConfigModel config;
        if (const std::optional<std::string> problem = Read(text, config)) {
            LogWarning("Remote Config: skipping non-config key '{}': {}", key, *problem);
        } else {
            records.push_back({key, config});
        }
    }
    return records;
}

void RemoteConfig::ReadAbGroup() {
    abGroup = Service().GetValue(abGroupKey);
    // An empty answer counts as no group, so analytics gets the default name instead.
    if (abGroup.empty()) {
        abGroup = defaultAbGroup;
    }
    LogInfo("Remote Config: ab_group = {}", abGroup);
}

void RemoteConfig::PrintEverything() {
    for (const auto& [key, value] : Service().AllValues()) {
        LogInfo("key: {}, value: {}", key, value);
    }
}

void RemoteConfig::DebugConfigModelToJson() {
    debugConfigModelJson = ToJsonText(debugConfigModel);
    LogInfo("{}", debugConfigModelJson);
}

void RemoteConfig::DebugConfigModelFromJson() {
    // Text that cannot be read leaves the model as it was.
    debugConfigModel = FromJsonText<ConfigModel>(debugConfigModelJson).value_or(debugConfigModel);
}

RemoteValues& RemoteConfig::Service() const {
    return *GetScene().Get<Providers>().remoteValues;
}

REGISTER_COMPONENT(RemoteConfig);
REGISTER_OPERATION(RemoteConfig, PrintEverything);
REGISTER_OPERATION(RemoteConfig, DebugConfigModelToJson);
REGISTER_OPERATION(RemoteConfig, DebugConfigModelFromJson);

}  // namespace rebloom
