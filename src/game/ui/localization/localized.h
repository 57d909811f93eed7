#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/calls.h"

namespace rebloom {

class Image;
class LocalizationManager;
class RawImage;
class Text;

/// Keeps something in the current language while it is running. A target that is left out is the
/// one on its own object.
class LanguageSubscriber : public Component {
private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void OnLanguageChanged(const LocalizationManager& manager) = 0;
    /// Catches up on the changes that it missed.
    virtual void OnSubscribed(const LocalizationManager& manager) { OnLanguageChanged(manager); }

    void Subscribe();
};

/// A font and its look. Presets serve authoring alone: nothing switches fonts in play.
struct LocalizationFontPreset {
    std::string font;
    std::string fontPreset;

    FIELDS(font, fontPreset)

    bool operator==(const LocalizationFontPreset&) const = default;
};

/// The preset of one language, with its counterparts in the others.
class LocalizedFontPresetSO : public Asset, public LocalizationFontPreset {
public:
    std::string localization;
    std::vector<LocalizedFontPresetSO*> localizedPresets;

    FIELDS_AFTER(LocalizationFontPreset, localization, localizedPresets)
};

class LocalizationText : public LanguageSubscriber {
public:
    std::string key;
    /// Its owner writes the text.
    bool dynamic = false;
    Ref<Text> text;
    LocalizationFontPreset originalPreset;
    LocalizedFontPresetSO* localizedPreset = nullptr;

    FIELDS(key, dynamic, text, originalPreset, localizedPreset)

private:
    void OnLanguageChanged(const LocalizationManager& manager) override;
};

class LocalizationRawImage : public LanguageSubscriber {
public:
    std::string key;
    Ref<RawImage> rawImage;

    FIELDS(key, rawImage)

private:
    void OnLanguageChanged(const LocalizationManager& manager) override;
};

class LocalizationSpriteRenderer : public LanguageSubscriber {
public:
    std::string key;
    Ref<Image> spriteRenderer;

    FIELDS(key, spriteRenderer)

private:
    void OnLanguageChanged(const LocalizationManager& manager) override;
};

/// A layout for each language that needs its own; any other keeps the layout that is there.
class LocalizationRectTransform : public LanguageSubscriber {
public:
    struct Parameters {
        std::string languageKey;
        RectTransformData rectTransformData;

        FIELDS(languageKey, rectTransformData)
    };

    Ref<RectTransform> target;
    std::vector<Parameters> parameters;

    FIELDS(target, parameters)

private:
    void OnLanguageChanged(const LocalizationManager& manager) override;
};

/// Makes authored calls when the language changes.
class LocalizationListener : public LanguageSubscriber {
public:
    Calls onLocalizationChanged;

    FIELDS(onLocalizationChanged)

private:
    void OnLanguageChanged(const LocalizationManager&) override { Invoke(onLocalizationChanged); }
    void OnSubscribed(const LocalizationManager&) override {}
};

}  // namespace rebloom
