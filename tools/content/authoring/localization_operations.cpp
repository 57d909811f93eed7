/*
 * Imports and checks localized texts and their font presets. import-csv replaces a table's entries
 * in its JSON, and check-all-key-values compares entries with the manager's languages. For fonts,
 * unique-presets lists the presets in use, reset-localized-presets links texts to equal preset
 * assets, and check-presets looks for a text still without one. Both checks stop at the first
 * failure and print "true" when there is none.
 */
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/localization_table.h"
#include "game/ui/localization/localized.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

class ImportCSV : public EditVerb<LocalizationKeyValuesSO> {
    Usage Describe() override {
        return Editing("import-csv", "Replaces the texts of a language table",
                       {{"file", &pathToCsv, "Lines of a key and its texts, parted by tabs"}});
    }

    void Apply(LocalizationKeyValuesSO& table, Edit& edit) override {
        const std::optional<std::string> file = ReadFile(pathToCsv);
        if (!edit.Require(file.has_value(), fmt::format("can't read \"{}\"", pathToCsv))) {
            return;
        }
        // The lines and columns below are views into this string, so it must outlive them.
        const std::string text = ReplaceAll(*file, "\r\n", "\n");
        std::vector<std::string_view> lines = Split(text, '\n');
        // A final newline leaves an empty last piece, which is no entry.
        if (lines.back().empty()) {
            lines.pop_back();
        }
        Json entries = Json::Object();
        for (const std::string_view line : lines) {
            // A line of play, Play and Jouer, parted by tabs, gives the key "play" with the other
            // two as its texts. A repeated key is reported, and the loop goes on to find further
            // ones.
            const std::vector<std::string_view> columns = Split(line, '\t');
            edit.Require(!entries.Find(columns[0]),
                         fmt::format("the key \"{}\" comes twice", columns[0]));
            entries.Set(columns[0], Json::Array({columns.begin() + 1, columns.end()}));
        }
        // Set in the JSON and not in the loaded table, because the order of keys matters. The
        // table object stays unchanged, so Commit's comparison finds no difference of its own to
        // add.
        edit.Authored(table).Set("keyValues", std::move(entries));
    }

    std::string pathToCsv;
};

void CheckAllKeyValues(LocalizationManager& manager, Edit& edit) {
    for (const auto& [key, texts] : manager.keyValuesSO->keyValues) {
        // With three languages, an entry of two or four texts fails; an overridden one passes
        // whatever its size.
        const bool isWhole =
            texts.IsOverrided() || texts.values.size() == manager.localizations.size();
        if (!edit.Require(isWhole, "false on key: " + key)) {
            return;
        }
    }
    fmt::print("true\n");
}

std::vector<LocalizationText*> FindAllTexts(const SceneObject& root) {
    return root.FindAll<LocalizationText>(Search::IncludeInactive);
}

void ResetUniquePresets(SceneObject& root, Edit&) {
    std::vector<LocalizationFontPreset> uniquePresets;
    for (const LocalizationText* text : FindAllTexts(root)) {
        if (std::ranges::count(uniquePresets, text->originalPreset) == 0) {
            // emplace_back returns the new element, so a preset is printed when first met and
            // later equal ones are skipped.
            fmt::print("{}\n", ToJsonText(uniquePresets.emplace_back(text->originalPreset)));
        }
    }
}

class ResetTextsLocalizedPresets : public EditVerb<SceneObject> {
    Usage Describe() override {
        return Editing("reset-localized-presets",
                       "Gives each text the font preset that equals its original one",
                       {{"presets", &presetNames, "LocalizedFontPresetSO assets"}});
    }

    void Apply(SceneObject& root, Edit& edit) override {
        std::vector<LocalizedFontPresetSO*> fontPresets;
        for (const std::string& name : presetNames) {
            fontPresets.push_back(edit.content.LoadAsset<LocalizedFontPresetSO>(name));
        }
        std::erase(fontPresets, nullptr);  // the loader has said why
        for (LocalizationText* text : FindAllTexts(root)) {
            // Compared through the base type, so the font settings decide and not which asset
            // holds them. The first match in the order of the presets argument wins, and a text
            // without a match keeps the preset it had.
            const auto match =
                std::ranges::find_if(fontPresets, [&](const LocalizationFontPreset* preset) {
                    return *preset == text->originalPreset;
                });
            if (match != fontPresets.end()) {
                text->localizedPreset = *match;
            }
        }
    }

    std::vector<std::string> presetNames;
};

void CheckPresets(SceneObject& root, Edit& edit) {
    for (const LocalizationText* text : FindAllTexts(root)) {
        if (!edit.Require(text->localizedPreset, "false on: " + text->Object().name)) {
            return;
        }
    }
    fmt::print("true\n");
}

REGISTER_VERB(ImportCSV);
REGISTER_OPERATION_VERB("check-all-key-values", CheckAllKeyValues,
                        "Finds the first text that is short of a language");
REGISTER_OPERATION_VERB("unique-presets", ResetUniquePresets,
                        "Lists the distinct font presets of a template's texts");
REGISTER_VERB(ResetTextsLocalizedPresets);
REGISTER_OPERATION_VERB("check-presets", CheckPresets,
                        "Finds the first text without a localized font preset");

}  // namespace
}  // namespace rebloom
