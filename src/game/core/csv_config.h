#pragma once

#include <map>

#include "engine/scene/component.h"

namespace rebloom {

class Game;

/// The settings table: lines of "key,value" that override the numbers authored beside their keys.
/// A number is the row's value if that parses, else the key itself if that parses, else the
/// default.
class CSVConfig : public Component {
public:
    TextAsset* textAsset = nullptr;

    FIELDS(textAsset)

    void Init(Game& game);
    /// Nothing is trimmed or quoted, further columns are ignored, and a key's first row wins.
    void ParseCSV(std::string_view text);

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    /// The key itself when no row has it.
    std::string GetString(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> keyValues;
};

}  // namespace rebloom
