/*
 * Looks through a level's template for what play depends on and adds each gap to the findings,
 * without changing the template. `CheckPlayable` goes from the level's landmarks to the ids of its
 * ruins, then to each ruin with the templates of its plot and building, and last to the outlines
 * and fields of the ruins, segments, borders and arrows. The generic helpers take a root object,
 * so the same checks serve both the level and those separate templates.
 */
#include "game/flow/location/location_check.h"

#include "engine/content/findings.h"
#include "game/flow/location/location.h"
#include "game/flow/location/player_markers.h"
#include "game/flow/location/quadrant.h"
#include "game/flow/segments/location_borders.h"
#include "game/flow/segments/location_segment.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_alert_arrow.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {
namespace {

// Inactive objects are covered too, so a gap in a part that starts switched off is also found.
template <class T>
void RequireSetInAll(const SceneObject& root, std::initializer_list<std::string_view> fields,
                     Findings& findings) {
    for (const T* component : root.FindAll<T>(Search::IncludeInactive)) {
        RequireSet(*component, fields, findings);
    }
}

// The field goes through `RequireSet` first; an outline without a single point is then reported
// separately.
template <class T>
void RequireOutlines(const SceneObject& root, Findings& findings) {
    RequireSetInAll<T>(root, {"borderPoints"}, findings);
    for (const T* component : root.FindAll<T>(Search::IncludeInactive)) {
        findings.In(*component)
            .Require(!component->borderPoints.empty(), "borderPoints", "is empty");
    }
}

/// Saves tell ruins apart by nothing else.
void RequireUniqueIds(const SceneObject& root, Findings& findings) {
    // `emplace` leaves an existing entry alone, so each repeat is reported against the first
    // owner: if three ruins have the id 4, the second and the third both name the first.
    std::map<int, const Ruins*> owners;
    for (const Ruins* ruins : root.FindAll<Ruins>(Search::IncludeInactive)) {
        if (const auto [owner, isNew] = owners.emplace(ruins->id, ruins); !isNew) {
            findings.In(*ruins).Report("id", fmt::format("{} is also the id of {}", ruins->id,
                                                         PathInTemplate(owner->second->Object())));
        }
    }
}

void CheckSite(const Ruins& ruins, Findings& findings) {
    Problems problems = findings.In(ruins);
    RequireSet(ruins, {"buildingCellPrefab", "buildingPrefab"}, problems);
    if (ruins.Object().FindFirst<BuildingCell>() || ruins.Object().FindFirst<Building>()) {
        problems.Report("still holds a plot or a building that was put there to be looked at");
    }
    // The plot and the building are separate templates, which a search under the level's root does
    // not reach, so each is searched from its own root. One that is not set has gone through
    // `RequireSet` above and is skipped here.
    if (const BuildingCell* plot = ruins.buildingCellPrefab.Get()) {
        RequireOutlines<BuildingCell>(plot->Object(), findings);
        RequireSetInAll<BuildingCell>(plot->Object(), {"colliders"}, findings);
    }
    if (const Building* building = ruins.buildingPrefab.Get()) {
        const SceneObject& root = building->Object();
        RequireOutlines<Building>(root, findings);
        RequireSetInAll<Building>(root, {"constructingEffectsPoints", "residentsPath"}, findings);
        RequireSetInAll<BuildingExchanger>(root, {"collectableResourceExchanger"}, findings);
    }
}

void CheckLandmarks(const Location& location, Findings& findings) {
    const SceneObject& root = location.Object();
    Problems problems = findings.In(location);
    // One marker of each kind is enough, because the nearest one stands in for levels that have
    // none. Without any, the queries of `Location` return null.
    if (!root.FindFirst<PlayerSpawnPosition>()) {
        problems.Report("has no PlayerSpawnPosition");
    }
    if (!root.FindFirst<PlayerReSpawnPosition>()) {
        problems.Report("has no PlayerReSpawnPosition");
    }
    // The grids are looked for among inactive objects as well, just as `Location::Init` does. A
    // level without trees needs none.
    const auto* grids = root.FindFirst<LocationQuadrants>(Search::IncludeInactive);
    if (root.FindFirst<Tree>() && !(grids && grids->treesQuadrant)) {
        problems.Report("has trees, and no treesQuadrant in which the squad could find them");
    }
}

}  // namespace

void CheckPlayable(const Location& location, Findings& findings) {
    const SceneObject& root = location.Object();
    CheckLandmarks(location, findings);
    RequireUniqueIds(root, findings);
    // Unlike the checks of ids and outlines, this search does not ask for inactive ruins, which
    // matches how `Location::Init` collects them.
    for (const Ruins* ruins : root.FindAll<Ruins>()) {
        CheckSite(*ruins, findings);
    }
    RequireOutlines<Ruins>(root, findings);
    RequireOutlines<LocationSegment>(root, findings);
    RequireOutlines<LocationBorders>(root, findings);
    RequireSetInAll<LocationSegment>(root, {"colliders", "onUnlockEffects"}, findings);
    RequireSetInAll<LocationBorders>(root, {"colliders"}, findings);
    RequireSetInAll<RuinsAlertArrow>(root, {"modelParent"}, findings);
}

}  // namespace rebloom
