/*
 * Keeps texts, pictures and layouts in step with the language. The base class subscribes on
 * enabling or at the start, whichever first finds a manager, and unsubscribes on disabling. Each
 * subclass then only says what to do on a change, and by default does the same once on
 * subscribing.
 */
#include "game/ui/localization/localized.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/ui/localization/localization_manager.h"

namespace rebloom {

REGISTER_ASSET(LocalizedFontPresetSO);
REGISTER_COMPONENT(LocalizationText);
REGISTER_COMPONENT(LocalizationRawImage);
REGISTER_COMPONENT(LocalizationSpriteRenderer);
REGISTER_COMPONENT(LocalizationRectTransform);
REGISTER_COMPONENT(LocalizationListener);

namespace {

template <class T>
T* TargetOf(const Component& owner, const Ref<T>& authored) {
    // The authored target wins; the lookup on the owner runs only when none was set.
    return authored ? authored.Get() : owner.GetComponent<T>();
}

}  // namespace

void LanguageSubscriber::OnEnable() {
    Subscribe();
}

// What is active from the first frame is enabled before there is a manager.
void LanguageSubscriber::Start() {
    Subscribe();
}

void LanguageSubscriber::OnDisable() {
    // The manager may be missing, since an object can be enabled and disabled before there is one.
    if (const auto& manager = LocalizationManager::Instance) {
        manager->onLocalizationChanged.Remove(this);
    }
}

void LanguageSubscriber::Subscribe() {
    LocalizationManager* manager = LocalizationManager::Instance.Get();
    // `OnEnable` and `Start` both come here, so the second call must not subscribe again.
    if (manager && !manager->onLocalizationChanged.Has(this)) {
        manager->onLocalizationChanged.Add(this, [this, manager] { OnLanguageChanged(*manager); });
        OnSubscribed(*manager);
    }
}

void LocalizationText::OnLanguageChanged(const LocalizationManager& manager) {
    // A dynamic label is left alone even on subscribing, so the text its owner wrote survives.
    if (Text* label = TargetOf(*this, text); label && !dynamic) {
        label->SetText(manager.GetText(key));
    }
}

void LocalizationRawImage::OnLanguageChanged(const LocalizationManager& manager) {
    if (RawImage* image = TargetOf(*this, rawImage)) {
        // A key without a texture in this language clears the image, as the lookup gives null.
        image->texture = manager.GetTexture(key);
    }
}

void LocalizationSpriteRenderer::OnLanguageChanged(const LocalizationManager& manager) {
    if (Image* image = TargetOf(*this, spriteRenderer)) {
        image->picture = manager.GetSprite(key);
    }
}

void LocalizationRectTransform::OnLanguageChanged(const LocalizationManager& manager) {
    // The first entry for a language counts; later duplicates are never reached.
    const auto match =
        std::ranges::find(parameters, manager.CurrentLocalization(), &Parameters::languageKey);
    if (RectTransform* box = TargetOf(*this, target); box && match != parameters.end()) {
        box->SetData(match->rectTransformData);
    }
}

}  // namespace rebloom
