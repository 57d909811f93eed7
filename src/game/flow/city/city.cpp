/*
 * Runs a map's regions as a group: it gathers and initialises them, then passes progress, locks,
 * scenery, bars and fog on to each. LoadProgress has to come before the updates, because
 * availability, scenery and fog all derive from the regions' progress. Bars and the choice of a
 * playable region also read the locks, so UpdateRegionsAvailability precedes those. At most one
 * region is selected through SelectRegion at a time.
 */
#include "game/flow/city/city.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "game/core/game.h"
#include "game/flow/city/city_region.h"
#include "game/flow/city/city_region_progress_bar.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_pathfinding_ability.h"

namespace rebloom {

REGISTER_COMPONENT(City);

void City::Init(Game& owner) {
    game = owner;
    // Inactive regions stay out of this list, so progress, locks and selection pass them by,
    // although RegionLevels still reports their levels.
    cityRegions = Object().Collect<CityRegion>();
    for (const Ref<CityRegion>& region : cityRegions) {
        region->Init(*this);
    }
    RebuildNavmesh();
}

void City::RebuildNavmesh() {
    if (navMeshSurface) {
        navMeshSurface->Build();
    }
}

std::vector<Level*> City::RegionLevels() const {
    std::vector<Level*> levels;
    for (const CityRegion* region : Object().FindAll<CityRegion>(Search::IncludeInactive)) {
        if (region->level) {
            levels.push_back(region->level);
        }
    }
    return levels;
}

// Takes a member function, a data member or a lambda, which is why the test goes through
// std::invoke. The first match in hierarchy order wins.
CityRegion* City::FindRegion(auto matches) const {
    for (const Ref<CityRegion>& region : cityRegions) {
        if (std::invoke(matches, *region)) {
            return region.Get();
        }
    }
    return nullptr;
}

bool City::IsAllRegionsCompleted() const {
    // True as well for a city without active regions, since no unfinished one is found.
    return !FindRegion(std::not_fn(&CityRegion::IsComplete));
}
CityRegion* City::InitialRegion() const {
    return FindRegion(&CityRegion::initialRegion);
}
CityRegion* City::SelectedRegion() const {
    return FindRegion(&CityRegion::IsSelected);
}

void City::LoadProgress() {
    for (const Ref<CityRegion>& region : cityRegions) {
        region->LoadProgress();
    }
}

void City::UpdateRegionsAvailability() {
    for (const Ref<CityRegion>& region : cityRegions) {
        // GetAvailable looks at the progress of other regions and not at their locks, so the order
        // of this loop does not matter.
        region->isLocked = !region->GetAvailable();
    }
}

void City::UpdateRuinedAndRestoredEnvironmentImmediately() {
    for (const Ref<CityRegion>& region : cityRegions) {
        region->UpdateRuinedAndRestoredEnvironmentImmediately();
    }
}

void City::UpdateProgressBars() {
    for (const Ref<CityRegion>& region : cityRegions) {
        if (region->progressBar) {
            region->progressBar->UpdateProgressBar(*region);
        }
    }
}

void City::UpdateFogs() {
    for (const Ref<CityRegion>& region : cityRegions) {
        if (region->fog) {
            region->fog->SetActive(false);
        }
    }
    // Shown last, since regions may share one fog.
    if (const CityRegion* fogged = FindFoggedRegion(); fogged && fogged->fog) {
        fogged->fog->SetActive(true);
    }
}

CityRegion* City::FindFoggedRegion() const {
    // The regions passed so far. Without them, neighbours that name each other, both complete,
    // would keep the walk going forever.
    std::vector<const CityRegion*> reached;
    // With A leading to B and B to C, A complete and B at 0.4, the walk passes A and returns B.
    // Only the first neighbour is followed, so an unfinished region on a side branch gets no fog.
    for (CityRegion* region = InitialRegion();
         region && !region->nearestRegions.empty() && std::ranges::count(reached, region) == 0;
         region = region->nearestRegions.front().Get()) {
        if (!region->IsComplete()) {
            return region;
        }
        reached.push_back(region);
    }
    return nullptr;
}

void City::SelectRegion(CityRegion* region) {
    if (!region) {
        return;
    }
    // All are cleared first, the chosen one included, so choosing the selected region again turns
    // its outline and wall effect off and on.
    for (const Ref<CityRegion>& other : cityRegions) {
        other->SetSelected(false);
    }
    region->SetSelected(true);
}

void City::SelectRegion(const Level& level) {
    SelectRegion(FindRegion([&](const CityRegion& region) { return region.level == &level; }));
}

void City::SelectFirstAvailableRegion() {
    // Locks start out false, so before UpdateRegionsAvailability has run this could pick a region
    // that is not open yet.
    SelectRegion(FindRegion(&CityRegion::IsPlayable));
}

void City::SendWalkerTo(const CityRegion& region) const {
    if (createdCharacter) {
        createdCharacter->pathfindingAbility->SetTarget(region.center->Position());
    }
}

}  // namespace rebloom
