#pragma once

#include "engine/scene/component.h"
#include "providers/remote_values.h"

namespace rebloom {

class RemoteConfigManager;

/// The tuning of the interval between advertisements, in seconds.
struct ConfigModel {
    int configType = 0;            // the install campaign that it serves; 0 serves any
    float timeout_int_ads = 0.0f;  // where the interval starts
    float step_up = 0.0f;          // what a rewarded advertisement adds
    float max = 0.0f;

    FIELDS(configType, timeout_int_ads, step_up, max)

    void Prepare(Problems& problems) const;
};

/// Fetches the remote values, and answers which of their records is in force. Every key but
/// "ab_group" holds a `ConfigModel` as JSON text.
class RemoteConfig : public Component {
public:
    using DefaultStringValue = RemoteValue;

    std::vector<DefaultStringValue> defaultValues;
    int firstFetchingAttemptsCount = 5;  // after the first has failed
    ConfigModel defaultConfig;           // serves when no record fits
    ConfigModel debugConfigModel;
    std::string debugConfigModelJson;

    FIELDS(defaultValues, firstFetchingAttemptsCount, defaultConfig, debugConfigModel,
           debugConfigModelJson)

    void Init(RemoteConfigManager& manager);

    /// The first record of the target type, else the first of type 0, else `defaultConfig`.
    ConfigModel CurrentConfig() const;
    int CurrentTargetConfigType() const { return currentTargetConfigType; }
    void SetCurrentTargetConfigType(int type);
    const std::string& AbGroup() const { return abGroup; }

    // For developers.
    void PrintEverything();
    void DebugConfigModelToJson();
    void DebugConfigModelFromJson();

private:
    static constexpr std::string_view abGroupKey = "ab_group";
    static constexpr std::string_view defaultAbGroup = "base";

    struct ParsedConfig {
        std::string key;
        ConfigModel config;
    };

    Routine configure();
    Routine fetchFirst();
    Routine activateUpdate();
    void ConfigUpdateListenerEventHandler(const RemoteUpdate& update);

    void SetDefaults();
    void ParseConfigs();
    /// A key whose text is no record has none, also where an earlier text of it had one.
    static std::vector<ParsedConfig> Parse(const std::vector<RemoteValue>& values);
    void ReadAbGroup();
    RemoteValues& Service() const;

    Ref<RemoteConfigManager> remoteConfigManager;
    std::vector<ParsedConfig> parsedConfigs;
    std::string abGroup{defaultAbGroup};
    int currentTargetConfigType = 0;
};

}  // namespace rebloom
