#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace rebloom {

class Game;
class LocalizationKeyValuesSO;
class Picture;

/// The language table and the player's choice of language.
class LocalizationManager : public Component {
public:
    static constexpr std::string_view MISSING_LOCALIZZATION_STR = "*err*";
    /// Empty until `Init`.
    static inline Ref<LocalizationManager> Instance;

    /// Language codes in the order of the table's texts. The first is the fallback.
    std::vector<std::string> localizations;
    LocalizationKeyValuesSO* keyValuesSO = nullptr;

    FIELDS(localizations, keyValuesSO)

    /// On every `SetLocalization`, also when the language stays the same.
    Event<> onLocalizationChanged;

    /// Takes the stored language, or on the first start the system's.
    void Init(Game& game);
    void SetLocalization(std::string_view code);
    const std::string& CurrentLocalization() const { return localizations[currentLocalizationIdx]; }

    /// The text as it is stored.
    std::string_view GetString(std::string_view key) const;
    /// The text as it is shown: with its line breaks, and `argument` in place of "{0}".
    std::string GetText(std::string_view key) const;
    std::string GetText(std::string_view key, int argument) const;
    /// Null for an unknown key.
    Picture* GetSprite(std::string_view key) const;
    Picture* GetTexture(std::string_view key) const;

    void Check(Problems& problems) const override;

private:
    size_t currentLocalizationIdx = 0;
};

}  // namespace rebloom
