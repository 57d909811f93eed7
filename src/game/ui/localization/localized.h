#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/calls.h"

namespace rebloom {

class Image;
class LocalizationManager;
class RawImage;
class Text;

/// Hears of a change of language while it is running.
class LanguageSubscriber : public Component {
protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnDisable() override;
    virtual void OnLanguageChanged(const LocalizationManager& manager) = 0;

    void subscribe();
};

/// Keeps a target in the current language. A target left out is the one on its own object.
class Localized : public LanguageSubscriber {
public:
    void Refresh();

private:
    void OnEnable() override;
    void Start() override;
    void OnLanguageChanged(const LocalizationManager&) override { Refresh(); }
    virtual void Apply(const LocalizationManager& manager) = 0;
};

class LocalizationText : public Localized {
public:
    std::string key;
    /// Its owner writes the text.
    bool dynamic = false;
    Ref<Text> text;

    FIELDS(key, dynamic, text)

private:
    void Apply(const LocalizationManager& manager) override;
};

class LocalizationRawImage : public Localized {
public:
    std::string key;
    Ref<RawImage> rawImage;

    FIELDS(key, rawImage)

private:
    void Apply(const LocalizationManager& manager) override;
};

class LocalizationSpriteRenderer : public Localized {
public:
    std::string key;
    Ref<Image> spriteRenderer;

    FIELDS(key, spriteRenderer)

private:
    void Apply(const LocalizationManager& manager) override;
};

/// A layout for each language that needs its own; any other keeps the layout that is there.
class LocalizationRectTransform : public Localized {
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
    void Apply(const LocalizationManager& manager) override;
};

/// Makes authored calls when the language changes.
class LocalizationListener : public LanguageSubscriber {
public:
    Calls onLocalizationChanged;

    FIELDS(onLocalizationChanged)

private:
    void OnLanguageChanged(const LocalizationManager&) override { Invoke(onLocalizationChanged); }
};

}  // namespace rebloom
