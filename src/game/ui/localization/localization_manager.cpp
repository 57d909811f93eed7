/*
 * Turns a language code into an index and looks up texts and pictures by key at that index. `Init`
 * has to run first: it publishes the instance and picks the language through `SetLocalization`,
 * which tells the subscribers and stores the choice. Lookups read the shared index at the moment
 * of the call, so whoever keeps a result has to ask again after a change.
 */
#include "game/ui/localization/localization_manager.h"

#include "engine/base/text.h"
#include "engine/store/preferences.h"
#include "engine/window/device.h"
#include "game/ui/localization/localization_table.h"

namespace rebloom {

REGISTER_COMPONENT(LocalizationManager);

namespace {

constexpr const char* languageKey = "currentLanguage";

// A list that is too short gives null just as an unknown key does: with two pictures, index 2
// finds nothing.
Picture* FindPicture(const LocalizationKeyValuesSO::ByKey<std::vector<Picture*>>& pictures,
                     std::string_view key, size_t language) {
    const auto entry = pictures.find(key);
    const bool isFound = entry != pictures.end() && language < entry->second.size();
    return isFound ? entry->second[language] : nullptr;
}

}  // namespace

void LocalizationManager::Init(Game&) {
    LogInfo("LocalizationManager.Init()");
    Instance = this;
    const bool isRussian = GetScene().Get<Device>().language == "ru";
    SetLocalization(
        GetScene().Get<Preferences>().GetString(languageKey, isRussian ? "rus" : "eng"));
}

void LocalizationManager::SetLocalization(std::string_view code) {
    const auto match = std::ranges::find(localizations, code);
    // With the languages "eng" and "rus", the code "rus" gives 1 and an unlisted "fra" gives 0.
    currentLocalizationIdx = match == localizations.end() ? 0 : match - localizations.begin();
    // The index is set by now, so the subscribers already read the new language.
    onLocalizationChanged.Invoke();
    // Stores the code in effect, not the one asked for, so that a fallback also replaces an
    // unlisted code in the store.
    GetScene().Get<Preferences>().SetString(languageKey, CurrentLocalization());
}

std::string_view LocalizationManager::GetString(std::string_view key) const {
    const auto entry = keyValuesSO->keyValues.find(key);
    if (entry == keyValuesSO->keyValues.end()) {
        return MISSING_LOCALIZZATION_STR;
    }
    const LocalizationKeyValue& texts = entry->second;
    // Comes before the check of the index, because an override read from JSON has an empty list
    // beside it.
    if (texts.IsOverrided()) {
        return *texts.overrideByValueString;
    }
    if (currentLocalizationIdx >= texts.values.size()) {
        return MISSING_LOCALIZZATION_STR;
    }
    return texts.values[currentLocalizationIdx];
}

std::string LocalizationManager::GetText(std::string_view key) const {
    return ReplaceAll(GetString(key), "\\n", "\n");
}

std::string LocalizationManager::GetText(std::string_view key, int argument) const {
    return ReplaceAll(GetText(key), "{0}", std::to_string(argument));
}

Picture* LocalizationManager::GetSprite(std::string_view key) const {
    return FindPicture(keyValuesSO->sprites, key, currentLocalizationIdx);
}

Picture* LocalizationManager::GetTexture(std::string_view key) const {
    return FindPicture(keyValuesSO->textures, key, currentLocalizationIdx);
}

void LocalizationManager::Check(Problems& problems) const {
    problems.Require(!localizations.empty(), "localizations", "needs at least one language");
    problems.Require(keyValuesSO, "keyValuesSO", "is required");
}

}  // namespace rebloom
