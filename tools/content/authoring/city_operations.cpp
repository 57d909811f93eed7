/*
 * Applies small edits to a city template: it lists and names the regions, and gives them a centre
 * object and a collider link. The operations on City loop over the regions themselves, while those
 * on CityRegion are called once for each region that EditVerb collects. They work on the open
 * template draft, and a failed Require makes Commit write nothing.
 */
#include "engine/physics/collider.h"
#include "game/core/level.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"
#include "game/flow/city/city_region_selector.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

void GetCityRegions(City& city, Edit&) {
    for (const CityRegion* region : city.Object().FindAll<CityRegion>()) {
        fmt::print("{}: {}\n", region->Object().name,
                   region->level ? region->level->Name() : "no level");
    }
}

void RenameRegionsAndFogs(City& city, Edit& edit) {
    for (const CityRegion* region : city.Object().FindAll<CityRegion>()) {
        // A region without a level fails the run, but the loop goes on, so one run reports all of
        // them. With the id 7, the names become "Region (7)" and "Fog (7)".
        if (!edit.Require(region->level,
                          fmt::format("\"{}\" has no level", region->Object().name))) {
            continue;
        }
        region->Object().name = fmt::format("Region ({})", region->level->id);
        if (region->fog) {
            region->fog->name = fmt::format("Fog ({})", region->level->id);
        }
    }
}

void CreateCenter(CityRegion& region, Edit&) {
    // A centre from an earlier run is reused, so running the verb again adds no second child.
    SceneObject* present = region.Object().Find("Center");
    region.center = present ? present : &region.Object().CreateChild("Center");
}

template <class Environment>
void Rename(const CityRegion& region, const char* name) {
    if (const auto* environment = region.Object().FindFirst<Environment>(Search::IncludeInactive)) {
        environment->Object().name = name;
    }
}

void AutoName(CityRegion& region, Edit&) {
    Rename<CityRegionRuinedEnvironment>(region, "Ruined");
    Rename<CityRegionRestoredEnvironment>(region, "Restored");
}

void CreateColliderLink(CityRegion& region, Edit& edit) {
    const auto* collider = region.Object().FindFirst<MeshCollider>();
    if (edit.Require(collider, fmt::format("\"{}\" has no MeshCollider", region.Object().name))) {
        // The link sits on the collider's object, not the region's, and GetOrAdd lets a second run
        // retarget the link already there.
        GetOrAdd<LinkToSceneObject>(collider->Object()).target = region.Object();
    }
}

REGISTER_OPERATION_VERB("get-city-regions", GetCityRegions, "Lists a city's regions");
REGISTER_OPERATION_VERB("rename-regions-and-fogs", RenameRegionsAndFogs,
                        "Names regions and their fogs by their levels' ids");
REGISTER_OPERATION_VERB("create-center", CreateCenter,
                        "Gives regions a centre for the map's walker");
REGISTER_OPERATION_VERB("auto-name", AutoName,
                        "Names the ruined and the restored environment of regions");
REGISTER_OPERATION_VERB("create-collider-link", CreateColliderLink,
                        "Lets a tap on a region's mesh select the region");

}  // namespace
}  // namespace rebloom
