/*
 * Runs the content tool's authoring verbs on throwaway copies of the content and checks the JSON,
 * pictures and printed answers they leave. Verbs that edit one file share a table: each row's text
 * is written to a file, its verbs run in turn, and the result is compared with an expected file
 * patched from the same text. The tests after it cover what a row can't express, such as failures,
 * images and exact output. Each test has its own Workbench, but within a test changes add up.
 */
#include "tests/tools/workbench.h"

namespace rebloom {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Verbs that are run in turn on the file "subject.json".
struct Session {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits and underscores.
    const char* name;
    const char* before;
    // Run in this order as separate processes, so a later verb sees only what the earlier ones
    // saved.
    std::vector<std::string> verbs;
    /// Laid over `before`, as by `Workbench::Patch`; a leading "=" gives the whole file.
    std::string_view after;
};

void PrintTo(const Session& session, std::ostream* out) {
    *out << session.name;
}

// In BakesPositions the root stands at [1, 0, 0], so its copy at [1, 0, 2] is saved as [2, 0, 2].
// MultipliesOneBranch scales [0, 2, 1] by 1.5 to [0, 3, 1.5] and leaves A itself and B alone.
// NumbersExperienceLevels counts from 1 in the order of the list, not of the assets. RestoresAPose
// expects no moved bone, since the pose is set again after the multiplying. WiresARegion needs the
// json delimiter because "Fog (2)" holds the characters that end a plain raw string.
const Session sessions[] = {
    {"BakesPositions",
     R"({"position": [1, 0, 0], "components": {"PrefabPositionSaver": {"prefab": "props/rock"}},
         "children": [{"template": "props/rock", "copies": [[1, 0, 2], [3, 0, 4]]}]})",
     {"save-positions subject", "remove-childs subject"},
     R"(={"position": [1, 0, 0], "components":
          {"PrefabPositionSaver": {"prefab": "props/rock", "positions": [[2, 0, 2], [4, 0, 4]]}}})"},
    {"BakesTrees",
     R"({"components": {"TreesOptimizer": {"treesPrefabs": {}, "experienceLevels": "data/experience#all"}},
         "children": [{"position": [1, 0, 2], "components": {"Tree": {"model": ".", "prefabId": 9,
            "woodRewardOnDestroy": 4, "requiredExperienceLevel": "data/experience#level3"}}}]})",
     {"get-trees-data subject"},
     R"({"components": {"TreesOptimizer": {"treeDatas": [{"prefabId": 9, "localPosition": [1, 0, 2],
         "overrideMaxHealth": false, "overrideMaxHealthValue": 0, "woodRewardOnDestroy": 4,
         "regenerationTime": 0, "regenerationTreesPrefabs": [], "randomScaleMin": 1,
         "randomScaleMax": 1, "requiredExperienceLevel": 3}]}}})"},
    {"MultipliesOneBranch",
     R"({"children": [{"name": "A", "position": [1, 0, 0], "children": [{"position": [0, 2, 1]}]},
                      {"name": "B", "position": [5, 0, 0]}]})",
     {"multiply-positions subject 1.5 --on A"},
     R"({"children": {"0": {"children": {"0": {"position": [0, 3, 1.5]}}}}})"},
    {"PreviewsASite",
     R"({"template": "levels/site"})",
     {"place-plots subject", "place-buildings subject", "remove-plots subject"},
     R"({"overrides": {"Building": {"children": [{"template": "worksites/buildings/cottage"}]}}})"},
    {"HidesPieces",
     R"({"template": "worksites/ruins", "children": [{"components": {"RuinsPiece": {}}}]})",
     {"hide-pieces subject"},
     R"({"children": {"0": {"active": false}}})"},
    {"LeavesNoTraceOfAPreviewThatIsUndone",
     R"({"template": "levels/site"})",
     {"hide-pieces subject", "place-buildings subject", "show-pieces subject",
      "remove-buildings subject"},
     "{}"},
    {"MakesATree",
     R"({"children": [
        {"name": "A", "position": [0, 1, 0], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}},
        {"name": "B", "position": [0, 3, 0], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}},
        {"name": "Stump"}]})",
     {"setup-tree subject", "shift-parts-models-up subject", "recalculate-parts-origins subject"},
     R"(={"children": [{"name": "Models", "children": [
        {"name": "part 1", "children": [{"name": "B", "position": [0, 0, 0],
          "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}}], "position": [0, 3, 0]},
        {"name": "part 2", "children": [{"name": "A", "position": [0, 0, 0],
          "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}}], "position": [0, 1, 0]},
        {"name": "Stump"}]}],
        "components": {"Tree": {"model": "Models", "parts": [
          {"sceneObject": "Models/part 1", "shadow": null}, {"sceneObject": "Models/part 2", "shadow": null}]}}})"},
    {"RestoresAPose",
     R"({"components": {"SaveRigPose": {"rig": "Arm", "poses": [{"name": "rest"}]}},
         "children": [{"name": "Arm", "position": [0, 1, 0], "rotation": [0, 90, 0]}]})",
     {"save-pose subject", "multiply-positions subject 3", "set-pose subject"},
     R"({"components": {"SaveRigPose": {"poses": {"0": {"bones":
         [{"name": "Arm", "localPosition": [0, 1, 0], "localEulerAngles": [0, 90, 0]}]}}}}})"},
    {"FindsHandBones",
     R"({"template": "people/rig", "components": {"CharacterSkin": null}})",
     {"setup-skin subject"},
     R"({"components": {"CharacterSkin": {
         "woodminerToolParent": "Hips/Torso/Arm_R/Hand_R/HandMiddle1_R",
         "builderToolParent": "Hips/Torso/Arm_R/Hand_R/HandMiddle2_R"}}})"},
    {"WiresARegion",
     R"({"components": {"City": {}}, "children": [
         {"components": {"CityRegion": {"level": "data/levels#lane", "fog": "Mist"}}, "children": [
           {"name": "Mist"},
           {"active": false, "components": {"CityRegionRestoredEnvironment": {}}},
           {"name": "Land", "components": {"MeshCollider": {"model": {"shapes": [{"box": 1}]}}}}]}]})",
     {"rename-regions-and-fogs subject", "auto-name subject", "create-center subject",
      "create-collider-link subject"},
     R"json(={"components": {"City": {}}, "children": [
         {"components": {"CityRegion": {"level": "data/levels#lane", "fog": "Fog (2)", "center": "Center"}}, "children": [
           {"name": "Fog (2)"},
           {"active": false, "components": {"CityRegionRestoredEnvironment": {}}, "name": "Restored"},
           {"name": "Land", "components": {"MeshCollider": {"model": {"shapes": [{"box": 1}]}},
                                           "LinkToSceneObject": {"target": ".."}}},
           {"name": "Center"}], "name": "Region (2)"}]})json"},
    {"NumbersExperienceLevels",
     R"({"type": "ExperienceLevel", "assets": {"all": {"type": "ExperienceLevelsList", "list": ["#b", "#a"]},
                                               "a": {"experienceLevelId": 7}, "b": {}}})",
     {"generate-ids subject#all"},
     R"({"assets": {"a": {"experienceLevelId": 2}, "b": {"experienceLevelId": 1}}})"},
    {"CopiesPerkParameters",
     R"({"type": "Level", "assets": {"all": {"type": "assets::Levels", "list": ["#a", "#b"]},
         "a": {"locationPrefab": "levels/yard", "buildingSpeedPerkParameters": {},
               "dynamitePerkParameters": {"interval": 50, "triggerByChoppingTree": 2}},
         "b": {"id": 2, "locationPrefab": "levels/yard", "dynamitePerkParameters": {"interval": 60}}}})",
     {"copy-perk-parameters subject#all"},
     R"({"assets": {"a": {"buildingSpeedPerkParameters": {"interval": 50}},
                    "b": {"buildingSpeedPerkParameters": {"interval": 60}}}})"},
    {"HidesAMover",
     R"({"components": {"TransformMover": {"target": ".", "hidePosition": [0, -2, 0]}}})",
     {"debug-hide subject"},
     R"({"components": {"TransformMover": {"hide": true}}, "active": false, "position": [0, -2, 0]})"},
};

// Puts the keys of objects in order at all depths but leaves lists as they are, since there the
// order has a meaning. Plain values pass through unchanged, which relies on Members() and Items()
// being empty for them.
Json Sorted(Json json) {
    std::ranges::sort(json.Members(), {}, &Json::Member::first);
    for (auto& [key, value] : json.Members()) {
        value = Sorted(value);
    }
    std::ranges::transform(json.Items(), json.Items().begin(), Sorted);
    return json;
}

class Verbs : public testing::TestWithParam<Session> {};

TEST_P(Verbs, ChangeOnlyWhatTheyShould) {
    const Session& session = GetParam();
    const Workbench bench;
    bench.Write("subject.json", session.before);
    for (const std::string& verb : session.verbs) {
        bench.Do(verb);
    }

    const bool isWhole = session.after.starts_with('=');
    // Both kinds of expectation go through Patch(): a whole file is laid over an empty object,
    // other changes over the text the verbs started from. So "{}" in the table means that the file
    // must end as it began.
    bench.Write("expected.json", isWhole ? "{}" : session.before);
    // A list in the changes replaces what was there, while an object merges, so {"children": {"0":
    // ...}} touches one child and "children": [...] gives them all.
    bench.Patch("expected.json", session.after.substr(isWhole ? 1 : 0));
    // A verb may add a field at another place than Patch() does, so the order of keys is taken out
    // on both sides. The order of children still counts.
    EXPECT_EQ(Sorted(bench.ReadJson("subject.json")), Sorted(bench.ReadJson("expected.json")));
}

INSTANTIATE_TEST_SUITE_P(Authoring, Verbs, testing::ValuesIn(sessions),
                         [](const auto& info) { return info.param.name; });

TEST(Authoring, TurnsARawModelIntoAHouseThatALevelCanUse) {
    const Workbench bench;
    // The name contains "glass" but not "gold", so the materials step must pass over the first
    // entry of the list and take the second.
    bench.Write("raw_glass.json", R"({"type": "Material"})");
    // The size has to equal that of worksites/footprint, as the steps that copy from a template
    // pick it by size.
    bench.Write("house.json", R"({
        "components": {"BuildingSourceModel": {"size": 5}, "BuildingPrefabCreator":
            {"materials": ["materials/gold", "materials/glass"], "templates": ["worksites/footprint"]}},
        "children": [{"name": "Walls", "components":
            {"MeshRenderer": {"model": {"shapes": [{"box": 4, "material": "raw_glass"}]}}}}]})");
    // The steps run in the order given. "parts" comes before those that add groups, since it moves
    // every child the model has at that moment and would take Colliders or BorderPoints along.
    bench.Do("create-buildings house row materials parts colliders border effects path");

    // Text() is compact, so the patterns hold no spaces. The bracket after BorderPoints/4 shows
    // that the list ends with the fourth point.
    EXPECT_THAT(
        bench.ReadJson("house.json").Text(),
        AllOf(HasSubstr(R"("materials":["materials/glass"])"), HasSubstr(R"("BuildingPart":{})"),
              HasSubstr(R"("layer":"Building")"), HasSubstr(R"("BorderPoints/4"])"),
              HasSubstr(R"("residentsPath":["ResidentsPath/1","ResidentsPath/2"])")));
    bench.Patch("levels/site.json", R"({"components": {"Ruins": {"buildingPrefab": "house"}}})");
    bench.Do("create-buildings house delete-path");
    // The match is case-sensitive: the object's name and references to it must be gone, while the
    // field residentsPath may stay.
    EXPECT_THAT(bench.Read("house.json"), Not(HasSubstr("ResidentsPath")));
    bench.Do("check");
}

TEST(Authoring, StoresAMoversLayoutsThroughItsMarkers) {
    const Workbench bench;
    bench.Write("view.json", R"({"children": [{"name": "Card", "components":
        {"RectTransform": {"position": [10, 20]}, "RectTransformMover": {"hideOffset": [0, -100], "showCurve": "linear"}}}]})");
    // The card stands at [10, 20] and hides by an offset of [0, -100], so its hide marker belongs
    // at [10, -80].
    bench.Do("edit-mover view");
    EXPECT_THAT(
        bench.ReadJson("view.json").Text(),
        HasSubstr(R"("Card Hide Position","components":{"RectTransform":{"position":[10,-80]}})"));

    // Index 2 is the hide marker, as the card is child 0. The move gives a new hidden place that
    // save-mover has to read back.
    bench.Patch(
        "view.json",
        R"({"children": {"2": {"components": {"RectTransform": {"position": [30, 20]}}}}})");
    bench.Do("save-mover view");
    // Halfway along a linear curve from the shown [10, 20] to the hidden [30, 20] lies [20, 20].
    // With the old hidden place [10, -80] it would be [10, -30].
    bench.Do("sample-mover view 0.5");
    const Json view = bench.ReadJson("view.json");
    // Only the card may be left, without its markers. This is an ASSERT because the next line
    // reads the first item.
    ASSERT_EQ(view["children"].Items().size(), 1u);
    EXPECT_EQ(view["children"].Items()[0]["components"]["RectTransform"]["position"],
              Parsed("[20, 20]"));
}

TEST(Authoring, ImportsTextsInTheirOrderAndMatchesFontPresets) {
    const Workbench bench;
    // The keys are out of alphabetical order, the first text ends in a space and the first line in
    // \r\n. The import must keep the order and the space but drop the \r. The second key has one
    // text only.
    bench.Write("texts.tsv", "zebra\tZebra \tЗебра\r\nant\tAnt\n");
    bench.Do("import-csv data/localization texts.tsv");
    EXPECT_EQ(bench.ReadJson("data/localization.json")["keyValues"].Text(),
              R"({"zebra":["Zebra ","Зебра"],"ant":["Ant"]})");
    EXPECT_THAT(bench.Run("check-all-key-values game/localization").output,
                HasSubstr("false on key: ant"));

    bench.Write("bold.json", R"({"type": "LocalizedFontPresetSO", "font": "bold"})");
    bench.Write("view.json", R"({"children": [
        {"name": "Title", "components": {"LocalizationText": {"originalPreset": {"font": "bold"}}}},
        {"name": "Body", "components": {"LocalizationText": {}}}]})");
    bench.Do("reset-localized-presets view bold");
    EXPECT_THAT(bench.Run("check-presets view").output, HasSubstr("false on: Body"));
}

TEST(Authoring, AFailedVerbSaysWhyAndLeavesTheFile) {
    const Workbench bench;
    // The byte 0xff never occurs in UTF-8, so a file holding this text can't be read back.
    bench.Write("bad.tsv", "key\t\xff\n");
    bench.Write("baked.json",
                R"({"components": {"PrefabPositionSaver": {"positions": [[1, 2, 3]]}}})");
    // The first row asks for two steps of which only the second fails, so it also shows that the
    // work of the first isn't saved.
    const struct {
        const char* text;
        const char* verb;
        const char* reason;
    } failures[] = {
        {R"({"components": {"BuildingSourceModel": {}, "BuildingPrefabCreator": {}}, "children": [{}]})",
         "create-buildings subject parts colliders", "Find NULL template"},
        {R"({"template": "levels/site", "components": {"PrefabPositionSaver": {}}})",
         "remove-childs subject", "nested template"},
        {R"({"template": "baked"})", "save-positions subject", "would be lost"},
        {R"({"components": {"SaveRigPose": {"rig": ".", "saveIndex": 1}}})", "save-pose subject",
         "has no pose 1"},
        {R"({"name": "Bare"})", "hide-pieces subject", "has no Ruins"},
        {R"({"name": "Bare"})", "multiply-positions subject 2 --on Arm", "has no object"},
        {R"({"colour": 1, "children": [{"position": 1}]})", "multiply-positions subject 2",
         "unknown field"},
        {R"({"type": "LocalizationKeyValuesSO"})", "import-csv subject bad.tsv",
         "could not be read back"},
    };
    for (const auto& [text, verb, reason] : failures) {
        bench.Write("subject.json", text);
        const auto [exitCode, output] = bench.Run(verb);
        // Run() gives -1 where the command didn't exit normally, and that must not count as a
        // refusal.
        EXPECT_GT(exitCode, 0) << verb;
        EXPECT_THAT(output, HasSubstr(reason));
        // Compared as bytes, so a refused verb mustn't even rewrite the same values in another
        // layout.
        EXPECT_EQ(bench.Read("subject.json"), text);
    }
}

TEST(Authoring, FormatKeepsEveryValueAndSettlesInOnePass) {
    const Workbench bench;
    const std::string sloppy =
        R"({"type":"Model", "shapes":[{"sphere":0.1234567891234,"at":[1e-7,2,3]}]})";
    bench.Write("sloppy.json", sloppy);
    EXPECT_THAT(bench.Run("format --check").output, HasSubstr("sloppy.json: is not formatted"));
    EXPECT_EQ(bench.Read("sloppy.json"), sloppy);

    std::map<std::string, std::string> values;
    // The paths found here are passed to ReadJson() whole. Joining an absolute path to Path()
    // yields that path itself, so this needs the temporary directory's path to be absolute.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bench.Path(""))) {
        if (entry.path().extension() == ".json") {
            // Kept as compact text, so that new spacing makes no difference but a changed number
            // does.
            values[entry.path()] = bench.ReadJson(entry.path().string()).Text();
        }
    }
    bench.Do("format");
    // Do() demands exit code 0, so one pass must leave nothing for a second to change.
    bench.Do("format --check");
    for (const auto& [file, text] : values) {
        EXPECT_EQ(bench.ReadJson(file).Text(), text) << file;
    }
}

TEST(Authoring, AnswersFromTheRunningGame) {
    const Workbench bench;
    EXPECT_EQ(bench.Do("debug-get-int site_experience"), "10\n");
    EXPECT_EQ(bench.Do("debug-get-level-index 30"), "2\n");
    EXPECT_THAT(bench.Do("debug-location data/levels#yard"),
                AllOf(HasSubstr("progress: 0\n"), HasSubstr("settlement: -1")));
    EXPECT_THAT(bench.Do("debug-rebuild-navmesh data/levels#lane"),
                AllOf(HasSubstr("ruins 1: reachable"), HasSubstr("ruins 2: cut off")));
}

TEST(Authoring, DrawsGizmosOnlyOfWhatIsThere) {
    const Workbench bench;
    // Size, distance and centre are the same for each picture, so only the options can change the
    // bytes. This relies on equal scenes giving equal files.
    const auto picture = [&](std::string_view options) {
        bench.Do(fmt::format("draw levels/site site.png --size 96x96 --distance 20 --at 0,0,0 {}",
                             options));
        return bench.Read("site.png");
    };
    const std::string plain = picture("");
    EXPECT_TRUE(picture("--gizmos outlines") != plain);
    EXPECT_TRUE(picture("--gizmos grids,neighbours") == plain);
}

TEST(Authoring, DrawsTheZoneOfRuinsThatAskForItAsWideAsTheyAreTold) {
    const Workbench bench;
    // Each call patches the same level again, so fields set by earlier calls stay. The doubled
    // braces are single ones to fmt.
    const auto zones = [&](std::string_view ruinsFields) {
        bench.Patch("levels/site.json",
                    fmt::format(R"({{"components": {{"Ruins": {}}}}})", ruinsFields));
        bench.Do("draw levels/site site.png --size 96x96 --distance 20 --at 0,0,0 --gizmos zones");
        return bench.Read("site.png");
    };
    const std::string unasked = zones(R"({"drawZone": false})");
    const std::string asked = zones(R"({"drawZone": true})");
    EXPECT_TRUE(asked != unasked);
    // drawZone is still true from the call before, so only the radius can make the difference.
    EXPECT_TRUE(zones(R"({"drawZoneAdditionalRadius": 2})") != asked);
    // The added radius of 2 is still in the file and must not show once the zone isn't asked for.
    EXPECT_TRUE(zones(R"({"drawZone": false})") == unasked);
}

TEST(Authoring, CountsTheResourcesThatEachPriceRepeats) {
    const Workbench bench;
    const auto lines = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "0 duplicates in base\n";  // a level's root is named after the one it nests
        }
        return text;
    };
    EXPECT_EQ(bench.Do("check-ruins-price-duplicates levels/yard"), lines(2));
    EXPECT_EQ(bench.Do("check-price-duplicates data/cities"), lines(5));

    // A repeat would leave its building unfinished for ever, so content with one doesn't load.
    bench.Patch("levels/site.json", R"({"components": {"Ruins": {"buildingPrice": {"prices":
        {"1": {"collectableResource": "data/resources/rubble"}}}}}})");
    const auto [exitCode, output] = bench.Run("check-price-duplicates data/cities");
    EXPECT_EQ(exitCode, 2);
    EXPECT_THAT(output, HasSubstr("names a resource twice"));
}

TEST(Authoring, DrawsABlendAtTheNumbersItIsGiven) {
    const Workbench bench;
    const auto picture = [&](std::string_view options) {
        bench.Do(fmt::format(
            "draw people/leader leader.png --size 96x96 --clip Move --time 0.25 {}", options));
        return bench.Read("leader.png");
    };
    const std::string standing = picture("");
    // A speed of 0.1 still gives the standing picture and 1.3 has to leave it, so both sides of
    // the blend are held.
    EXPECT_TRUE(picture("--set HorizontalSpeed=0.1") == standing);
    EXPECT_TRUE(picture("--set HorizontalSpeed=1.3") != standing);
    // A name without "=" and a number is refused, not taken for 0.
    EXPECT_EQ(bench.Run("draw people/leader leader.png --set HorizontalSpeed").exitCode, 2);
}

}  // namespace
}  // namespace rebloom
