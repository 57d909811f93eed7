/*
 * Generates a small campaign as JSON and CSV text and adds it to the content under the names the
 * game loads. The levels come first, then a city with one region per level, then the tuning laid
 * over the shipped tables. Levels and regions are both numbered from 1, and `LevelName` is the
 * link between them. The options' own files are added last, so they can replace generated ones
 * too.
 */
#include "tests/support/fixture_content.h"

#include "engine/base/files.h"
#include "engine/content/content.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

// A missing file throws here instead of passing for an empty one.
std::string TextOf(const Content& content, std::string_view file) {
    return ReadFile(content.PathOf(file).value()).value();
}

Json Parsed(std::string_view text) {
    std::string error;
    std::optional<Json> json = Json::Parse(text, &error);
    if (!json) {
        Panic(fmt::format("{} in {}", error, text));
    }
    return *json;
}

std::string LevelName(size_t id) {
    return fmt::format("data/levels#level{}", id);
}

void AddLevels(Content& content, std::span<const std::string> levels, std::string_view fields) {
    Json assets = Json::Object();
    Json list = Json::Array();
    for (int id = 1; const std::string& level : levels) {
        // JSON text becomes a file of its own, while a name refers to an existing one. For "flat"
        // followed by a text, the locations are "levels/flat" and "levels/given2", as the number
        // counts both kinds.
        const bool isText = level.starts_with('{');
        const std::string location = isText ? fmt::format("levels/given{}", id) : "levels/" + level;
        if (isText) {
            content.AddFile(location + ".json", level);
        }
        // The outer braces are added here, so empty `fields` give "{}". The id and location are
        // set afterwards, on top of the given fields.
        Json& asset = assets.Set(fmt::format("level{}", id), Parsed(fmt::format("{{{}}}", fields)));
        asset.Set("id", id);
        asset.Set("locationPrefab", location);
        list.Append(LevelName(id++));
    }
    assets.Set("all", Json::Object({{"type", "assets::Levels"}, {"list", list}}));
    content.AddFile("data/levels.json",
                    Json::Object({{"type", "Level"}, {"assets", assets}}).Text());
}

void AddCity(Content& content, size_t regionCount) {
    std::string regions;
    for (size_t id = 1; id <= regionCount; ++id) {
        // Two levels give Region1 at z 0, initial and pointing to Region2, and Region2 at z 12
        // with no neighbour. The last region also omits the comma, which JSON doesn't allow before
        // "]".
        const bool isLast = id == regionCount;
        regions += fmt::format(
            R"({{"name": "Region{}", "template": "cities/fixture_region", "position": [0, 0, {}],
                "components": {{"CityRegion":
                    {{"level": "{}", "initialRegion": {}, "nearestRegions": [{}]}}}}}}{})",
            id, 12 * (id - 1), LevelName(id), id == 1,
            isLast ? "" : fmt::format(R"("../Region{}")", id + 1), isLast ? "" : ",");
    }
    content.AddFile("cities/given.json",
                    R"({"template": "cities/fixture_city", "children": [)" + regions + "]}");
    content.AddFile("data/cities.json", R"({"type": "assets::Cities",
                                            "list": [{"id": 1, "cityPrefab": "cities/given"}]})");
}

void AddTuning(Content& content, const PlaygroundOptions& options) {
    // Earlier rows win, so the order is the test's rows, the fixed ones, then the shipped ones.
    // The newline keeps the test's last row from running into the next table.
    content.AddFile("data/settings.csv", options.settings + "\n" +
                                             TextOf(content, "data/fixed_settings.csv") +
                                             TextOf(content, "data/settings.csv"));

    Json config = Parsed(TextOf(content, "data/game_config.json"));
    const Json changes = Parsed(options.config);
    // Only top-level fields are visited, so a change to a nested object must give that object
    // whole.
    for (const auto& [field, value] : changes.Members()) {
        config.Set(field, value);
    }
    content.AddFile("data/game_config.json", config.Text());

    // The shipped scene gets a second name, so that the new scene.json can nest it rather than
    // itself.
    content.AddFile("shipped_scene.json", TextOf(content, "scene.json"));
    content.AddFile("scene.json", R"({"template": "shipped_scene", "overrides": )" +
                                      options.sceneOverrides + "}");
}

}  // namespace

void AddFixtureContent(Content& content, std::span<const std::string> levels,
                       const PlaygroundOptions& options) {
    AddLevels(content, levels, options.levelFields);
    AddCity(content, levels.size());
    AddTuning(content, options);
    for (const auto& [name, text] : options.files) {
        content.AddFile(name, text);
    }
}

}  // namespace rebloom
