/*
 * Opens the city map over prepared saves and checks which regions are open, how they look and how
 * one is chosen and entered. Most of the state comes from level records written to the store
 * before the start; GoToMap then leads to the loaded city, whose regions the tests read or change
 * directly. Describe, Dress and PropNames turn that state into short strings, so that one
 * comparison covers a whole map, region or environment.
 */
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"
#include "game/flow/city/city_region_mesh.h"
#include "game/squad/characters/character.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menus/main_menu_view.h"
#include "tests/game/flow/flow_support.h"

namespace rebloom {
namespace {

/// Each region in a word: "locked", "ruined" or "restored", with "+fog".
std::string Describe(const City& city) {
    // Regions come in the order of the city's list, each followed by a space, the last one too.
    // The parts are joined without a gap, so a plain "locked " also proves that neither
    // environment nor the fog is showing.
    std::string words;
    for (const Ref<CityRegion>& region : city.cityRegions) {
        const auto shows = [&](const char* name) {
            return region->Object().Find(name)->IsActive();
        };
        words += fmt::format("{}{}{}{} ", region->isLocked ? "locked" : "",
                             shows("Ruined") ? "ruined" : "", shows("Restored") ? "restored" : "",
                             shows("Fog") ? "+fog" : "");
    }
    return words;
}

void TapRegion(Playground& play, std::string_view name) {
    // Projects the region's position through the main camera and drops the depth, so the region
    // has to be in view when this is called.
    play.TapAt(Vec2(Camera::Main(play.GetScene())->WorldToScreenPoint(play.Find(name))));
}

TEST(CityMap, RegionsOpenAlongTheChainAndTheFogMarksTheFirstUnfinished) {
    // The first two regions are open from the start, and the third waits for the second to be
    // completed. With two levels done the last region is open and unfinished, yet it carries no
    // fog.
    const std::pair<int, const char*> cases[] = {{0, "ruined+fog ruined locked "},
                                                 {1, "restored ruined+fog locked "},
                                                 {2, "restored restored ruined "}};
    for (const auto& [completed, expected] : cases) {
        const auto complete = [count = completed](Preferences& store) {
            for (int id = 1; id <= count; ++id) {
                store.SetString(fmt::format("level_{}", id), completedRecord);
            }
        };
        Playground play("hamlet", {.laterLevels = {"hamlet", "hamlet"}, .store = complete});
        GoToMap(play);
        EXPECT_EQ(Describe(*play->cities->loadedCity), expected);
    }
}

TEST(CityMap, OnTheShippedMapsFogLiesOverTheLastRegionJustWhileThatIsLocked) {
    const struct {
        int city;
        int completedLevel;
    } cases[] = {{0, 0}, {0, 1}, {0, 2}, {1, 4}, {1, 5}};
    for (const auto& given : cases) {
        const auto store = [&](Preferences& saved) {
            saved.SetInt("city", given.city);
            saved.SetString(fmt::format("level_{}", given.completedLevel), completedRecord);
        };
        Playground play("flat", {.store = store, .playsCampaign = true});
        GoToMap(play);
        const auto& regions = play->cities->loadedCity->cityRegions;
        // The fog object is reached through the first region but compared with the lock of the
        // last. Comparing the two flags checks both directions: fog while it is locked, none once
        // it is open.
        EXPECT_EQ(regions.front()->fog->IsActive(), regions.back()->isLocked)
            << given.completedLevel;
    }
}

/// The ground and the rim that a region's land is drawn with, as "ground/rim".
std::string Dress(const CityRegion& region) {
    // Ground and rim each have a healed and a burned material, and both pairs share the same two
    // words. The position in the result tells which slot is meant.
    const CityRegionMesh& mesh = *region.Object().FindFirst<CityRegionMesh>();
    using Named = std::pair<const Material*, const char*>;
    const Named names[] = {{mesh.healedGroundMaterial, "healed"},
                           {mesh.burnedGroundMaterial, "burned"},
                           {mesh.healedBorderMaterial, "healed"},
                           {mesh.burnedBorderMaterial, "burned"},
                           {mesh.outlineMaterial, "outline"}};
    const auto name = [&](int slot) {
        const Material* material = mesh.GetComponent<MeshRenderer>()->GetMaterial(slot);
        // Materials are compared by address and the first match wins; one that is not in the table
        // reads as "other".
        const auto named = std::ranges::find(names, material, &Named::first);
        return named == std::end(names) ? "other" : named->second;
    };
    return fmt::format("{}/{}", name(mesh.groundMaterialIndex), name(mesh.outlineMaterialIndex));
}

TEST(CityMap, AnUnchosenRimSaysWhetherTheRegionIsCompleteWhateverItsGround) {
    // The first and the last region are complete; the middle one is not, so the last stays locked
    // and keeps the burned ground that it starts with.
    const auto store = [](Preferences& saved) {
        saved.SetString("level_1", completedRecord);
        saved.SetString("level_3", completedRecord);
    };
    Playground play("flat", {.store = store, .playsCampaign = true});
    GoToMap(play);
    City& city = *play->cities->loadedCity;
    ASSERT_EQ(city.cityRegions.size(), 3u);
    ASSERT_TRUE(city.cityRegions[2]->isLocked);

    // Ground and rim by region: the complete first one is healed in both, the open middle one
    // burned in both, and the locked last one has burned ground inside a healed rim.
    const char* const unchosen[] = {"healed/healed", "burned/burned", "burned/healed"};
    for (size_t index = 0; index < 3; ++index) {
        CityRegion& region = *city.cityRegions[index];
        city.SelectRegion(&region);
        EXPECT_THAT(Dress(region), testing::EndsWith("/outline")) << index;
        // Choosing the next region takes the choice away from this one, and after the last it goes
        // round to the first. The rim must then return from the outline to the material that fits
        // the region's progress.
        city.SelectRegion(city.cityRegions[(index + 1) % 3].Get());
        EXPECT_EQ(Dress(region), unchosen[index]) << index;
    }
}

TEST(CityMap, ATapPicksAnOpenRegionAndPlayEntersIt) {
    Playground play("hamlet", {.laterLevels = {"hamlet", "hamlet"}});
    GoToMap(play);
    const City& city = *play->cities->loadedCity;
    play.Run(1s);

    // The third region is locked at this point, so the tap must leave the first one, with level 1,
    // selected.
    TapRegion(play, "Region3");
    EXPECT_EQ(city.SelectedRegion()->level->id, 1);
    TapRegion(play, "Region2");
    // Gives the map's character time to walk to the chosen region; it has to arrive within one
    // unit of it.
    play.Run(5s);
    EXPECT_LT(FlatDistance(city.createdCharacter->Position(), play.Find("Region2")), 1.0f);
    // The number on the menu has to follow a change of language as well as the choice, so it is
    // compared with the new language's text for region 2.
    play->localization->SetLocalization("rus");
    EXPECT_EQ(play->ui->mainMenuView->regionNumberText->GetText(),
              play->localization->GetText("26", 2));

    play.Tap(play->ui->mainMenuView->playButton->Object());
    FinishSwitch(play);
    EXPECT_EQ(CurrentLevelId(play), 2);
}

/// The names of the props, each marked "?" unless it knows its environment.
template <class Prop, class Environment>
std::string PropNames(const std::vector<Ref<Prop>>& props, const Environment& environment) {
    // The environment is compared by address, so a prop tied to another one of the same type is
    // marked as well.
    std::string names;
    for (const Ref<Prop>& prop : props) {
        names += prop->Object().name + (prop->environment == &environment ? " " : "? ");
    }
    return names;
}

TEST(CityMap, ARegionKnowsEveryPropOfItsEnvironmentsAndMakesOneOfEachRestoredPart) {
    // Among the ruins only objects with the component count, at any depth and even when inactive,
    // so Ash is left out. Among the restored parts each direct child counts, with the component or
    // without it: Fountain and Garden are listed, Tree is not listed twice, and Jet, deeper down
    // and without the component, is left out. Bench is listed for its own component.
    const std::string region = R"({
      "layer": "Ground",
      "components": {
        "CityRegion": {"fog": "Fog"},
        "BoxCollider": {"center": [0, -0.5, 0], "size": [12, 1, 12]},
        "LinkToSceneObject": {"target": "."}
      },
      "children": [
        {"name": "Fog"},
        {"name": "Ruined", "components": {"CityRegionRuinedEnvironment": {}}, "children": [
          {"name": "Wreck", "components": {"CityRegionRuinedObject": {}}, "children": [
            {"name": "Cart", "active": false, "components": {"CityRegionRuinedObject": {}}}
          ]},
          {"name": "Ash"}
        ]},
        {"name": "Restored", "components": {"CityRegionRestoredEnvironment": {}}, "children": [
          {"name": "Tree", "components": {"CityRegionRestoredObject": {}}},
          {"name": "Fountain", "active": false, "children": [{"name": "Jet"}]},
          {"name": "Garden", "children": [
            {"name": "Bench", "components": {"CityRegionRestoredObject": {}}}
          ]}
        ]}
      ]
    })";
    // This takes the place of the region file that the city loads, so the first region on the map
    // is built from the text above.
    Playground play("flat", {.files = {{"cities/fixture_region.json", region}}});
    GoToMap(play);
    const SceneObject& land = play->cities->loadedCity->cityRegions.at(0)->Object();
    const auto& ruined = *land.Find("Ruined")->GetComponent<CityRegionRuinedEnvironment>();
    const auto& restored = *land.Find("Restored")->GetComponent<CityRegionRestoredEnvironment>();

    EXPECT_EQ(PropNames(ruined.ruinedObjects, ruined), "Wreck Cart ");
    EXPECT_EQ(PropNames(restored.restoredObjects, restored), "Tree Fountain Garden Bench ");
}

TEST(CityMap, SurvivesACircleOfCompleteRegionsAndHavingNoneSelected) {
    Playground play("hamlet", {.laterLevels = {"hamlet"}});
    GoToMap(play);
    City& city = *play->cities->loadedCity;
    // Links the second region back to the first. With every region complete, a search along the
    // links for an unfinished one finds neither a match nor an end, so UpdateFogs has to stop by
    // itself.
    city.cityRegions[1]->nearestRegions = {city.cityRegions[0]};
    for (const Ref<CityRegion>& region : city.cityRegions) {
        region->progress = 1.0f;
        region->SetSelected(false);
    }
    city.UpdateFogs();
    EXPECT_THAT(Describe(city), testing::Not(testing::HasSubstr("fog")));

    // From here on no region is selected. The menu must bear a change of language in that state,
    // and the tap on Play must not start a switch.
    play->localization->SetLocalization("rus");
    play.Tap(play->ui->mainMenuView->playButton->Object());
    EXPECT_FALSE(play->gameTransitions->IsSwitching());
}

}  // namespace
}  // namespace rebloom
