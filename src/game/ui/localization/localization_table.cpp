/*
 * Reads and writes a key's texts in either of two JSON forms, where the form itself tells one text
 * for all languages from a list.
 */
#include "game/ui/localization/localization_table.h"

#include "engine/render/picture.h"

namespace rebloom {

REGISTER_ASSET(LocalizationKeyValuesSO);

void Codec<LocalizationKeyValue>::Read(LocalizationKeyValue& value, const Json& json,
                                       Reader& reader) {
    // Drops what the value held before: an override left over would win over the list read now.
    value = {};
    if (json.IsText()) {
        value.OverrideByValue(json.AsText());
    } else {
        Codec<std::vector<std::string>>::Read(value.values, json, reader);
    }
}

Json Codec<LocalizationKeyValue>::Write(const LocalizationKeyValue& value, const Writer& writer) {
    return value.IsOverrided() ? Json(*value.overrideByValueString)
                               : Codec<std::vector<std::string>>::Write(value.values, writer);
}

}  // namespace rebloom
