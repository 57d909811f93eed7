/*
 * Tests the content check by breaking sound content in one place at a time. Each row of the table
 * is patched into a fresh copy, and the check must then refuse it with the expected message. Small
 * helpers build the nested JSON of the patches, from the component outwards. One more test shows
 * that the unbroken content passes, without which the rows would prove little, and that several
 * faults are reported in a single run.
 */
#include "tests/tools/workbench.h"

namespace rebloom {
namespace {

using testing::HasSubstr;

struct Fault {
    const char* name;
    // The file that is patched, which need not be the one that the error names: a fault in a
    // shared level part shows up in a level that nests it.
    const char* file;
    std::string changes;
    // A part of the output is enough, so some rows leave the file out.
    const char* error;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// Doubled braces are single ones to fmt. For Building and {"borderPoints": [null]} it gives
// {"components": {"Building": {"borderPoints": [null]}}}. The fields may also be null, which takes
// the component away, as the rows without a spawn position do.
std::string InRoot(std::string_view component, std::string_view fields) {
    return fmt::format(R"({{"components": {{"{}": {}}}}})", component, fields);
}

// Writes the index as a key, which Workbench::Patch() takes as a position in the list of children.
// The child has to exist there, because a position past the end of the list throws.
std::string InChild(int index, std::string_view component, std::string_view fields) {
    return fmt::format(R"({{"children": {{"{}": {}}}}})", index, InRoot(component, fields));
}

// Replaces the whole price list of the first child's ruins, since a list in a patch isn't merged
// with the one in the file. Empty lines leave a price with no entries, which sums to 0.
std::string Priced(std::string_view lines) {
    return InChild(0, "Ruins", fmt::format(R"({{"buildingPrice": {{"prices": [{}]}}}})", lines));
}

// FormationPointPastTheSquad sits right at its limit: the 48 points count from 0, so 47 is the
// last and 48 the first that names none. In PriceOfNothing the price of 5 doesn't help, as the
// priceKey of "0" brings the sum to 0. UnlistedLevel leaves only the yard in the list, so the
// level of the second region is missing from it.
const Fault faults[] = {
    {"RepeatedLevelId", "data/levels.json", R"({"assets": {"lane": {"id": 1}}})",
     "data/levels.json: all.list: has levels that share an id"},
    {"RepeatedRuinsId", "levels/yard.json", InChild(1, "Ruins", R"({"id": 1})"),
     "levels/yard.json: East.Ruins.id: 1 is also the id of West"},
    {"RepeatedResourceId", "game/wallet.json",
     InRoot("CollectableResources", R"({"collectableResources": [{"id": 77}, {"id": 77}]})"),
     "game/wallet.json: components.CollectableResources.collectableResources: has the id 77 twice"},
    {"NoInitialRegion", "cities/town.json", InChild(0, "CityRegion", R"({"initialRegion": false})"),
     "cities/town.json: City: has no initialRegion"},
    {"RegionNeverOpens", "cities/town.json", InChild(0, "CityRegion", R"({"nearestRegions": []})"),
     "cities/town.json: Second.CityRegion: can never open"},
    {"RegionWithoutLevel", "cities/town.json", InChild(1, "CityRegion", R"({"level": null})"),
     "cities/town.json: Second.CityRegion.level: is needed"},
    {"UnlistedLevel", "data/levels.json", R"({"assets": {"all": {"list": ["#yard"]}}})",
     "cities/town.json: Second.CityRegion.level: is not listed in data/levels#all"},
    {"NoPieces", "levels/site.json", R"({"template": "worksites/ruins"})",
     "levels/yard.json: West.Ruins: has no pieces"},
    {"NoPlot", "levels/yard.json", InChild(0, "Ruins", R"({"buildingCellPrefab": null})"),
     "levels/yard.json: West.Ruins.buildingCellPrefab: is needed"},
    {"NoBuilding", "levels/yard.json", InChild(0, "Ruins", R"({"buildingPrefab": null})"),
     "levels/yard.json: West.Ruins.buildingPrefab: is needed"},
    {"HoleInBuildingOutline", "worksites/buildings/cottage.json",
     InRoot("Building", R"({"borderPoints": [null]})"),
     "worksites/buildings/cottage.json: Building.borderPoints: has a null entry"},
    {"PriceRepeatsResource", "levels/yard.json",
     Priced(R"({"collectableResource": "data/resources/wood", "price": 1},
               {"collectableResource": "data/resources/wood", "price": 2})"),
     "levels/yard.json: children.West.components.Ruins.buildingPrice: names a resource twice"},
    {"PriceWithoutResource", "levels/yard.json", Priced(R"({"price": 1})"),
     "Ruins.buildingPrice.prices[0].collectableResource: is needed"},
    {"PriceOfNothing", "levels/yard.json",
     Priced(R"({"collectableResource": "data/resources/wood", "price": 5, "priceKey": "0"})"),
     "levels/yard.json: West.Ruins.buildingPrice: sums to 0"},
    {"PriceWithoutCompensation", "levels/yard.json",
     Priced(R"({"collectableResource": "data/resources/rubble", "price": 5})"),
     "levels/yard.json: West.Ruins.buildingPrice: needs a line of data/resources/wood"},
    {"RepeatedArrowGroupId", "levels/site.json", InRoot("TutorialArrowGroup", R"({"groupId": 7})"),
     "levels/lane.json: Fogged.TutorialArrowGroup.groupId: 7 is taken by a group of levels/"},
    {"NothingPaidPerTick", "data/upgrades/building_speed.json",
     R"({"levels": {"list": {"1": {"resourcesPerTickKey": "no_such_row"}}}})",
     "data/upgrades/building_speed.json: levels.list[1].resourcesPerTickKey: must come to 1"},
    {"NoSpawn", "levels/parts/base.json", InChild(3, "PlayerSpawnPosition", "null"),
     "levels/yard.json: Location: has no PlayerSpawnPosition"},
    {"NoRespawn", "levels/parts/base.json", InChild(3, "PlayerReSpawnPosition", "null"),
     "levels/yard.json: Location: has no PlayerReSpawnPosition"},
    {"TreeRegrowsAsNothing", "levels/yard.json",
     InChild(2, "Tree", R"({"regenerationTreesPrefabs": [null]})"),
     "levels/yard.json: children.Tree.components.Tree.regenerationTreesPrefabs: has a null entry"},
    {"RemoteValuesWithoutLimit", "game/providers.json",
     InRoot("JsonRemoteValues", R"({"sizeLimit": -1})"),
     "game/providers.json: components.JsonRemoteValues.sizeLimit: must be above 0"},
    {"NoPlayer", "game/characters.json", InRoot("Characters", R"({"playerPrefab": null})"),
     "Characters.playerPrefab: is needed"},
    {"NoHandBone", "people/worker.json", InRoot("CharacterSkin", R"({"builderToolParent": null})"),
     "people/worker.json: components.CharacterSkin.builderToolParent: is needed"},
    {"FormationPointPastTheSquad", "squad/worker.json",
     InRoot("CharacterFollowerAbility",
            R"({"alwaysUseFormationPoint": true, "formationPointIndex": 48})"),
     "squad/worker.json: CharacterFollowerAbility.formationPointIndex: 48 names no point of the "
     "48 in squad/formation_points"},
    {"UnknownState", "squad/worker.json",
     InRoot("CharacterBuilderAbility", R"({"animationStateName": "knit"})"),
     R"(CharacterBuilderAbility.animationStateName: people/person_controller has no state "knit")"},
    {"UnknownLayer", "squad/resident.json",
     InRoot("Resident", R"({"rescuedAnimationsLayerIndex": 40})"),
     "Resident.rescuedAnimations: people/person_controller has no layer 40"},
    {"MissingText", "levels/yard.json", InChild(2, "LocalizationText", R"({"key": "nowhere"})"),
     R"(levels/yard.json: Tree.LocalizationText.key: "nowhere" is not in data/localization)"},
    {"MissingTextOfAsset", "data/upgrades/power.json", R"({"upgradeNameLocKey": "nowhere"})",
     R"(data/upgrades/power.json: upgradeNameLocKey: "nowhere" is not in data/localization)"},
    {"TextShortOfLanguage", "data/localization.json", R"({"keyValues": {"3": ["Level"]}})",
     "data/localization.json: keyValues.3: needs one for each of the 2 languages"},
    // The 20 points inside the segment would be enough.
    {"SegmentOutOfReach", "levels/lane.json",
     InChild(3, "LocationSegment", R"({"requiredLevel": "data/experience#level4"})"),
     "Segment.LocationSegment.requiredLevel: can't be reached: it takes 45 points, and only 30"},
};

class BrokenContent : public testing::TestWithParam<Fault> {};

TEST_P(BrokenContent, IsRefusedWithItsFileAndField) {
    const Workbench bench;
    bench.Patch(GetParam().file, GetParam().changes);
    // Run() and not Do(), since Do() would count the refusal that is wanted here as a failure.
    const auto [exitCode, output] = bench.Run("check");
    EXPECT_EQ(exitCode, 2);
    EXPECT_THAT(output, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(ContentCheck, BrokenContent, testing::ValuesIn(faults),
                         [](const auto& info) { return info.param.name; });

TEST(ContentCheck, PassesSoundContentAndTellsOfEveryFaultAtOnce) {
    const Workbench bench;
    EXPECT_THAT(bench.Do("check"), HasSubstr("are sound"));

    // This file is no JSON at all, and the check has to go on past it to find the faults in the
    // two levels. It is written and not patched, since Patch() must parse what it changes.
    bench.Write("props/torn.json", "{");
    bench.Patch("levels/yard.json", Priced(""));
    bench.Patch("levels/lane.json", InChild(1, "Ruins", R"({"id": 1})"));
    // One run must show all three, so that an author needn't mend one fault to learn of the next.
    EXPECT_THAT(bench.Run("check").output,
                testing::AllOf(HasSubstr("props/torn.json: "), HasSubstr("sums to 0"),
                               HasSubstr("also the id")));
}

}  // namespace
}  // namespace rebloom
