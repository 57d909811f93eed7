#pragma once

#include "engine/content/asset.h"

namespace rebloom {

class Picture;

/// A key's text in each language, or one text for all.
struct LocalizationKeyValue {
    std::vector<std::string> values;
    std::optional<std::string> overrideByValueString;

    bool IsOverrided() const { return overrideByValueString.has_value(); }
    void OverrideByValue(std::string text) { overrideByValueString = std::move(text); }
};
/// In JSON a list of texts, or the one text.
DECLARE_CODEC(LocalizationKeyValue);

/// The language table. Each list is in the order of the manager's languages.
class LocalizationKeyValuesSO : public Asset {
public:
    template <class T>
    using ByKey = std::map<std::string, T, std::less<>>;

    ByKey<LocalizationKeyValue> keyValues;
    ByKey<std::vector<Picture*>> sprites;
    ByKey<std::vector<Picture*>> textures;

    FIELDS(keyValues, sprites, textures)
};

}  // namespace rebloom
