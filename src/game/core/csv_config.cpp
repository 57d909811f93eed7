/*
 * Loads the table into a map and answers lookups from it, with numbers parsed anew at each call.
 */
#include "game/core/csv_config.h"

#include "engine/base/text.h"

namespace rebloom {

REGISTER_COMPONENT(CSVConfig);

void CSVConfig::Init(Game&) {
    LogInfo("CSVConfig.Init()");
    if (textAsset) {
        ParseCSV(textAsset->text);
    }
}

void CSVConfig::ParseCSV(std::string_view text) {
    keyValues.clear();
    for (std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> columns = Split(line, ',');
        // A line without a comma gets an empty value, so number lookups fall through to the key.
        keyValues.emplace(columns[0], columns.size() > 1 ? columns[1] : "");
    }
}

int CSVConfig::GetInt(std::string_view key, int defaultValue) const {
    // With a row "25,40", the key "25" gives 40; without it, 25. The key "speed" without a row
    // gives the default.
    return ParseInt(GetString(key)).value_or(ParseInt(key).value_or(defaultValue));
}

float CSVConfig::GetFloat(std::string_view key, float defaultValue) const {
    return ParseFloat(GetString(key)).value_or(ParseFloat(key).value_or(defaultValue));
}

std::string CSVConfig::GetString(std::string_view key) const {
    const auto row = keyValues.find(key);
    return row != keyValues.end() ? row->second : std::string(key);
}

}  // namespace rebloom
