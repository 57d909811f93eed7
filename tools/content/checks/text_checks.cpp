/*
 * Checks the localization table for gaps, then looks for keys in the content that the table lacks.
 * CheckTable compares each entry with the number of languages. KeyCheck then visits the assets
 * first and the components after, from the smallest template to the largest, and remembers the
 * keys it has reported, so the order of the visits decides which owner a missing key is blamed on.
 */
#include "game/core/wallet/collectable_resource.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/localization_table.h"
#include "game/ui/localization/localized.h"
#include "tools/content/checks/campaign.h"

namespace rebloom {
namespace {

/// The texts that the game asks for by itself, with no field to name them.
constexpr std::array builtInKeys{"1", "3", "5", "6", "26", "44", "46", "62", "66"};

// Leaving out the first letter lets the ending match both "localizationKey" and a longer name such
// as "titleLocalizationKey". The test of the type comes first, and VisitFields depends on it for
// its cast to a string.
bool NamesText(const Field& field) {
    return field.type == &valueType<std::string> &&
           (field.name.ends_with("ocalizationKey") || field.name.ends_with("LocKey") ||
            field.name == "titleBaseString");
}

class KeyCheck {
public:
    KeyCheck(const LocalizationKeyValuesSO& table, Findings& findings)
        : table(table), findings(findings) {}

    void Visit(const Asset& asset) {
        VisitFields(asset);
        // VisitFields goes through the owner's own fields and not into nested values, so this key
        // is asked for by name.
        if (const auto* resource = dynamic_cast<const CollectableResource*>(&asset)) {
            Require(table.keyValues, resource->exchangerButton.localizationKey, asset,
                    "exchangerButton.localizationKey");
        }
    }

    void Visit(const Component& component) {
        VisitFields(component);
        // NamesText doesn't match a plain "key". The class of the component also decides which
        // part of the table must hold it: texts, textures or sprites.
        if (const auto* text = dynamic_cast<const LocalizationText*>(&component)) {
            Require(table.keyValues, text->key, component, "key");
        } else if (const auto* image = dynamic_cast<const LocalizationRawImage*>(&component)) {
            Require(table.textures, image->key, component, "key");
        } else if (const auto* sprite =
                       dynamic_cast<const LocalizationSpriteRenderer*>(&component)) {
            Require(table.sprites, sprite->key, component, "key");
        }
    }

private:
    void VisitFields(const auto& owner) {
        for (const Field& field : owner.Type().fields().fields) {
            if (NamesText(field)) {
                // A dynamic_cast to void gives the address of the whole object, which may differ
                // from that of its Asset or Component base.
                const void* key = field.In(dynamic_cast<const void*>(&owner));
                Require(table.keyValues, *static_cast<const std::string*>(key), owner, field.name);
            }
        }
    }

    /// A base template leaves its key empty. A missing key is told of once.
    void Require(const auto& entries, const std::string& key, const auto& owner,
                 std::string_view field) {
        // The insertion comes last, so only keys found missing are remembered.
        if (!key.empty() && !entries.contains(key) && told.insert(key).second) {
            findings.In(owner).Report(field, fmt::format("\"{}\" is not in {}", key, table.Name()));
        }
    }

    const LocalizationKeyValuesSO& table;
    Findings& findings;
    // One set serves texts, textures and sprites alike, so a key missing from two of them is
    // reported for the first only.
    std::set<std::string> told;
};

void CheckTable(const LocalizationKeyValuesSO& table, size_t languages, Findings& findings) {
    Problems problems = findings.In(table);
    const std::string message = fmt::format("needs one for each of the {} languages", languages);
    for (const auto& [key, texts] : table.keyValues) {
        // Overridden texts are exempt from the count. With three languages, any other entry needs
        // exactly three values.
        problems.Require(texts.IsOverrided() || texts.values.size() == languages,
                         "keyValues." + key, message);
    }
    for (const auto& [key, pictures] : table.sprites) {
        problems.Require(pictures.size() == languages, "sprites." + key, message);
    }
    for (const auto& [key, pictures] : table.textures) {
        problems.Require(pictures.size() == languages, "textures." + key, message);
    }
    // The array holds char pointers, and the + below needs a string on one side.
    for (const std::string key : builtInKeys) {
        problems.Require(table.keyValues.contains(key), "keyValues." + key, "is needed");
    }
}

}  // namespace

void CheckTexts(const Campaign& campaign, Findings& findings) {
    const auto* manager = campaign.Manager<LocalizationManager>();
    if (!manager || !manager->keyValuesSO) {
        return;  // the loader has said so
    }
    CheckTable(*manager->keyValuesSO, manager->localizations.size(), findings);

    KeyCheck keys(*manager->keyValuesSO, findings);
    for (const Asset* asset : campaign.content.LoadedAssets()) {
        keys.Visit(*asset);
    }
    // The smallest template that holds a key is the one that wrote it; the others nest that one.
    std::multimap<size_t, std::vector<Component*>> bySize;
    // Sizes may repeat, hence a multimap. If a button of 3 components is nested in a window of 40,
    // the button is visited first and gets the report, and the window's copy of the key stays
    // silent.
    for (const Template<>& file : campaign.content.LoadedTemplates()) {
        const std::vector<Component*> components =
            file->FindAll<Component>(Search::IncludeInactive);
        bySize.emplace(components.size(), components);
    }
    for (const auto& [size, components] : bySize) {
        for (const Component* component : components) {
            keys.Visit(*component);
        }
    }
}

}  // namespace rebloom
