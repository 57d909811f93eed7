/*
 * Checks how a language is chosen and stored, how texts and pictures are looked up by key, and how
 * the components that show them follow a change. The fixture's small scene holds a manager with
 * two languages and one listener of each kind; switching the language on the manager, or the root
 * object off and on, drives them. The last test leaves the fixture and checks the game's real
 * table against its templates.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/store/preferences.h"
#include "engine/window/device.h"
#include "game/core/game.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/localization_table.h"
#include "game/ui/localization/localized.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

// Values stand in the order of the languages, so "short" has none for "rus", while the single
// string "same" serves both. The flag's sprite exists only in "rus" and its texture only in "eng",
// so each switch fills one and empties the other. In the raw string the JSON yields a backslash
// and an n, which the lookup must turn into a line break.
class Localization : public testing::Test {
protected:
    Screen screen{R"(
        {"name": "Manager", "components": {"LocalizationManager": {
            "localizations": ["eng", "rus"],
            "keyValuesSO": {"keyValues": {"wave": ["Hi\\n{0}", "Эй\\n{0}"], "short": ["Only"], "same": "OK"},
                            "sprites": {"flag": [null, "pictures/icons/star.svg"]},
                            "textures": {"flag": ["pictures/icons/gem.svg"]}}}}},
        {"name": "Sprite", "components": {"RectTransform": {}, "Image": {}, "LocalizationSpriteRenderer": {"key": "flag"}}},
        {"name": "Texture", "components": {"RectTransform": {}, "RawImage": {}, "LocalizationRawImage": {"key": "flag"}}},
        {"name": "Listener", "components": {"LocalizationListener": {
            "onLocalizationChanged": [{"target": ".", "operation": "Deactivate"}]}}},
        {"name": "Label", "components": {"Text": {}, "LocalizationText": {"key": "wave"}}},
        {"name": "Owned", "components": {"Text": {"text": "7"}, "LocalizationText": {"key": "wave", "dynamic": true}}},
        {"name": "Box", "components": {"RectTransform": {"size": 10}, "LocalizationRectTransform": {
            "parameters": [{"languageKey": "rus", "rectTransformData": {"size": 20}}]}}})"};
    LocalizationManager& manager = screen.Get<LocalizationManager>("Manager");
    Preferences& store = screen.scene.Get<Preferences>();
    Game game;
};

// A stored language comes before the system's, and one that the manager does not know falls back
// to "eng", even where the system's would fit.
TEST_F(Localization, StartsInTheStoredLanguageOrElseTheSystems) {
    const std::array<std::string, 3> cases[] = {// system, stored, chosen
                                                {"ru", "", "rus"},
                                                {"de", "", "eng"},
                                                {"ru", "eng", "eng"},
                                                {"ru", "elvish", "eng"}};
    for (const auto& [system, stored, chosen] : cases) {
        screen.scene.Get<Device>().language = system;
        // Init stores its choice, so without this the answer of one case would be the stored
        // language of the next.
        store.DeleteKey("currentLanguage");
        if (!stored.empty()) {
            store.SetString("currentLanguage", stored);
        }
        manager.Init(game);
        EXPECT_EQ(manager.CurrentLocalization(), chosen);
        EXPECT_EQ(store.GetString("currentLanguage"), chosen);
    }
}

TEST_F(Localization, MarksWhatTheTableLacks) {
    manager.SetLocalization("rus");
    EXPECT_EQ(manager.GetText("wave", 3), "Эй\n3");
    EXPECT_EQ(manager.GetString("same"), "OK");
    EXPECT_EQ(manager.GetString("short"), "*err*");
    EXPECT_EQ(manager.GetString("unknown"), "*err*");
    EXPECT_EQ(manager.GetSprite("unknown"), nullptr);
}

TEST_F(Localization, ListenersFollowTheLanguageAndCatchUpWhenShownAgain) {
    manager.Init(game);
    // The change happens while the listeners are off. They must take it up when they are switched
    // on.
    screen.root->SetActive(false);
    manager.SetLocalization("rus");
    screen.root->SetActive(true);
    EXPECT_EQ(screen.Get<Text>("Label").GetText(), "Эй\n{0}");

    manager.SetLocalization("eng");
    EXPECT_EQ(screen.Get<Text>("Label").GetText(), "Hi\n{0}");
    // A dynamic label's text belongs to other code, so the language must not touch it.
    EXPECT_EQ(screen.Get<Text>("Owned").GetText(), "7");
    // Only "rus" has a size for the box. "eng" has none, so the box keeps 20 and does not return
    // to 10.
    EXPECT_EQ(screen.Get<RectTransform>("Box").Size().x, 20.0f);
}

TEST_F(Localization, PicturesCatchUpAtOnceButAuthoredCallsWaitForAChange) {
    manager.Init(game);
    // Off and on again without a change of language: the pictures refresh, but the Listener's
    // authored call, which would deactivate it, must not run.
    screen.root->SetActive(false);
    screen.root->SetActive(true);
    EXPECT_FALSE(screen.Get<Image>("Sprite").picture);
    EXPECT_TRUE(screen.Get<RawImage>("Texture").texture);
    EXPECT_TRUE(screen.Get("Listener").IsActive());

    manager.SetLocalization("rus");
    EXPECT_TRUE(screen.Get<Image>("Sprite").picture);
    EXPECT_FALSE(screen.Get<RawImage>("Texture").texture);
    EXPECT_FALSE(screen.Get("Listener").IsActive());
}

TEST(LanguageTable, IsCompleteAndHasEveryKeyThatALabelNames) {
    Content content({ProgramDirectory() / "content"});
    // LoadedTemplates lists what has been loaded, so everything has to be loaded before the labels
    // are gone through.
    content.LoadEverything();
    const auto manager = content.LoadTemplate<LocalizationManager>("game/localization");
    const auto& table = manager->keyValuesSO->keyValues;
    for (const auto& [key, texts] : table) {
        // A key with a single text for all languages is exempt; the others need one for each.
        EXPECT_TRUE(texts.IsOverrided() || texts.values.size() == manager->localizations.size())
            << key;
    }
    for (const Template<> each : content.LoadedTemplates()) {
        // Labels that start out inactive count too, since they may be shown later. An empty key
        // names nothing and is allowed.
        for (const auto* label : each->FindAll<LocalizationText>(Search::IncludeInactive)) {
            EXPECT_TRUE(label->key.empty() || table.contains(label->key))
                << each.File()->name << " names " << label->key;
        }
    }
}

}  // namespace
}  // namespace rebloom
